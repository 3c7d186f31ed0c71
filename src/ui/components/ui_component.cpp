#include "ui/components/ui_component.h"

#include "base/reflection/convert.h"
#include "core/scripting/id_manager.h"

namespace brannock::ui {

using core::DefaultIdManager;
using engine::SceneObject;
using engine::Transform;

bool Sender::IsIdTaken() const { return m_isReleased && !DefaultIdManager::Instance().GetObjectByID(m_id).IsNull(); }

void UIComponentBase::AssignComponentId() {
    m_componentUniqueId = DefaultIdManager::Instance().AssignID(this);
    m_sender = MakeRef<Sender>(m_componentUniqueId);
}

void UIComponentBase::Destroy() {
    if (m_componentUniqueId == 0) return;
    const Ref<UIComponentBase> held = this;
    OnDestroy();
    m_sender->Release();
    m_childComponentDict.Clear();
    DefaultIdManager::Instance().FreeID(std::exchange(m_componentUniqueId, 0));
}

Ref<GameUIComponent> GameUIComponent::Make(SceneObject& root, const std::string& child, const Type& kind) {
    const Ref<Transform> target = root.GetTransform().Find(child);
    if (!target) {
        Log::Warning("找不到子节点：{},根节点为：{}", child, root.Name());
        return nullptr;
    }
    if (!kind.IsA(TypeOf<GameUIComponent>())) throw Error("Type Error:" + kind.name);

    const auto component = kind.Create().As<GameUIComponent>();
    component->m_componentObject = target->GetSceneObject();
    if (!component->OnInitUIComponent()) return nullptr;
    component->AssignComponentId();
    return component;
}

Ref<GameUIComponent> GameUIComponent::Make(SceneObject& root, int childIndex, const Type& kind,
                                           const std::string& childPath) {
    const Transform& transform = root.GetTransform();
    if (childIndex >= transform.ChildCount()) {
        throw Error(ErrorKind::IndexOutOfRange,
                    fmt::format("根据子节点索引创建UI组件失败，子节点索引越界：{},根节点名：{},子节点数量：{}",
                                childIndex, root.Name(), transform.ChildCount()));
    }
    return Make(transform.GetChild(childIndex).GetSceneObject(), childPath, kind);
}

// By index, since a child that wakes may add or remove siblings.
void GameUIComponent::SetChildren(bool isShow) {
    const Ref<Transform> transform = UIComponentTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) transform->GetChild(i).GetSceneObject().SetActive(isShow);
}

void GameUIComponent::OnDestroy() {
    RemoveAllEventListeners();
    m_componentObject = nullptr;
}

void GameBehaviour::SetEnable(bool isEnable) {
    if (m_behaviour) m_behaviour->SetEnabled(isEnable);
}

GameUIComponent& GameUICollection::MakeCollectionTemplate(const std::string& templateName) {
    if (m_template && m_template->UniqueID() != 0) return *m_template;
    const Ref<Transform> found = UIComponentTransform().Find(templateName);
    if (!found) throw Error("找不到模板");
    m_template = Make(found->GetSceneObject(), "", TypeOf<GameUIComponent>());
    found->GetSceneObject().SetActive(false);
    return *m_template;
}

}  // namespace brannock::ui
