/*
 * Makes UI components over scene objects, gives them the ids that scripts use, and takes them down
 * again. Make finds the descendant, creates the kind by its type and binds its widget; an id and
 * its Sender come only after that succeeds. Destroy runs the other way, and callbacks still held
 * by tweens go on through the Sender alone.
 */
#include "ui/components/ui_component.h"

#include "base/reflection/convert.h"
#include "core/scripting/id_manager.h"

namespace brannock::ui {

using core::DefaultIdManager;
using engine::RectTransform;
using engine::SceneObject;
using engine::Transform;

// A live component's own id is in use by itself, hence the release check first. After id 7 is
// freed, late callbacks still report 7 while the lookup finds nothing, and stop once 7 names
// another object.
bool Sender::IsIdTaken() const { return m_isReleased && !DefaultIdManager::Instance().GetObjectByID(m_id).IsNull(); }

int UIComponentBase::AssignComponentID(UIComponentBase& componentInstance) {
    bool isExistedId = false;
    return DefaultIdManager::Instance().GetOrAssignObjectUniqueId(componentInstance, isExistedId);
}

void UIComponentBase::FreeComponentID(int componentID) { DefaultIdManager::Instance().FreeID(componentID); }

void UIComponentBase::AssignComponentId() {
    m_componentUniqueId = AssignComponentID(*this);
    // Null until now, so OnInitUIComponent must not report to listeners or bind callbacks.
    m_sender = MakeRef<Sender>(m_componentUniqueId);
}

// The recorded children lose their listeners here; its own go with its scene object.
void UIComponentBase::Destroy() {
    if (m_componentUniqueId == 0) return;
    // Keeps this object alive to the end, should a step below drop the last other reference.
    const Ref<UIComponentBase> held = this;
    // Its own listeners go with its scene object, which the caller destroys next.
    for (const auto& [id, child] : m_childComponentDict) child->OnDestroy();
    // Released before the id is freed, so that the Sender is already checking when the id can pass
    // to another object. The exchange below sets the id to 0 first, so a nested Destroy returns at
    // once.
    m_sender->Release();
    FreeComponentID(std::exchange(m_componentUniqueId, 0));
    m_componentObject = nullptr;
    m_childComponentDict.Clear();
}

namespace {

// Each step names a child, so that a component is only ever made inside its root.
Ref<Transform> FindDescendant(Transform& root, std::string_view path) {
    // For "a/b" it checks "a", then "b"; an empty path gives one empty step and passes. Only a
    // whole step of ".." is refused, and the caller sees it as a missing child.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return nullptr;
        start = end + 1;
    }
    return root.Find(path);
}

}  // namespace

Ref<GameUIComponent> GameUIComponent::Make(SceneObject& rootSceneObject, const std::string& child,
                                           const Type& uiComponentType) {
    const Ref<Transform> target = FindDescendant(rootSceneObject.GetTransform(), child);
    if (!target) {
        Log::Warning("找不到子节点：{},根节点为：{}", child, rootSceneObject.Name());
        return nullptr;
    }
    // Comes after the lookup, so a missing child gives null even with a wrong type.
    if (!uiComponentType.IsA(TypeOf<GameUIComponent>())) throw Error("Type Error:" + uiComponentType.name);

    const auto component = uiComponentType.Create().As<GameUIComponent>();
    if (!component->CreateGameUIComponent(target->GetSceneObject())) return nullptr;
    return component;
}

bool GameUIComponent::CreateGameUIComponent(SceneObject& uiComponentSceneObject) {
    m_componentObject = uiComponentSceneObject;
    // The widget is looked up on the object set above. A failure here leaves no id to give back.
    if (!OnInitUIComponent()) return false;
    AssignComponentId();
    return true;
}

Ref<GameUIComponent> GameUIComponent::Make(SceneObject& rootSceneObject, int childIndex, const Type& uiComponentType,
                                           const std::string& childPath) {
    const SceneObject& root = rootSceneObject;
    const Transform& transform = root.GetTransform();
    if (childIndex >= transform.ChildCount()) {
        throw Error(ErrorKind::IndexOutOfRange,
                    fmt::format("根据子节点索引创建UI组件失败，子节点索引越界：{},根节点名：{},子节点数量：{}",
                                childIndex, root.Name(), transform.ChildCount()));
    }
    // The path starts from that child, not from the root; an empty one wraps the child itself.
    return Make(transform.GetChild(childIndex).GetSceneObject(), childPath, uiComponentType);
}

RectTransform& GameUIComponent::UIComponentRectTransfrom() {
    if (!m_uiComponentWidgetTransform)
        m_uiComponentWidgetTransform = Ref<Transform>(UIComponentTransform()).As<RectTransform>();
    return Require(m_uiComponentWidgetTransform);
}

const Ref<engine::Material>& GameUIComponent::getGrayMaterial() {
    static Ref<engine::Material> m_material;
    if (!m_material) m_material = MakeRef<engine::Material>(engine::Shader::Find("Unlit/TransparentColoredGray"));
    return m_material;
}

// By index, since a child that wakes may add or remove siblings.
void GameUIComponent::SetChildren(bool isShow) {
    const Ref<Transform> transform = UIComponentTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) transform->GetChild(i).GetSceneObject().SetActive(isShow);
}

// A parent's Destroy calls this on its recorded children; kinds add their part by overriding
// RemoveAllEventListeners.
void GameUIComponent::OnDestroy() { RemoveAllEventListeners(); }

void GameBehaviour::SetEnable(bool isEnable) {
    if (m_behaviour) m_behaviour->SetEnabled(isEnable);
}

// A template that the scripts have destroyed is made anew: its id 0 would name nothing.
int GameUICollection::MakeCollectionTemplate(const std::string& templateName) {
    // While the first template lives, a later call returns its id whatever name is given.
    if (m_template && m_template->UniqueID() != 0) return m_template->UniqueID();
    m_templateTransform = FindDescendant(UIComponentTransform(), templateName);
    if (!m_templateTransform) throw Error("找不到模板");
    m_template = Make<GameUIComponent>(*m_templateTransform);
    m_templateTransform->GetSceneObject().SetActive(false);
    return m_template->UniqueID();
}

}  // namespace brannock::ui
