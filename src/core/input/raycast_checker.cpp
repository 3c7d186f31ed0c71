/*
 * Watches for presses on objects that carry one of the component classes named in arrType, and
 * reports them through one callback. Two paths lead there: the touch-start gesture from
 * InputComponent, subscribed while the behaviour is enabled, and a check in Update of what the
 * event system has selected. The gesture path filters by ignoreTags and reports false; the Update
 * path skips the tags and reports whether the object is in ignoreObjects.
 */
#include "core/input/raycast_checker.h"

#include "base/reflection/type_registry.h"
#include "core/input/input_component.h"
#include "engine/input/event_system.h"

namespace brannock::core {
namespace {

using engine::SceneObject;

// The three operations by which scripts edit one of the lists.
template <class T, std::vector<T> RaycastChecker::*kList>
void DescribeSet(TypeBuilder<RaycastChecker>& checker, const char* add, const char* remove, const char* clear) {
    // The list is a template argument, so the lambdas capture nothing and one helper serves both
    // strings and object references.
    checker.Method(add,
                   [](RaycastChecker& self, const T& item) {
                       // Keeps entries unique, so removing the first match removes the item.
                       if (!Contains(self.*kList, item)) (self.*kList).push_back(item);
                   },
                   {"item"});
    checker.Method(remove, [](RaycastChecker& self, const T& item) { RemoveFirst(self.*kList, item); }, {"item"});
    checker.Method(clear, [](RaycastChecker& self) { (self.*kList).clear(); });
}

}  // namespace

void RaycastChecker::OnEnable() {
    framework::GetFrameworkComponent<InputComponent>()->AddOnTouchStartCallback({this, &RaycastChecker::OnTouchStart});
}

void RaycastChecker::OnDisable() {
    // The input component may already be gone when this behaviour is disabled.
    if (const auto input = framework::GetFrameworkComponent<InputComponent>())
        input->RemoveOnTouchStartCallback({this, &RaycastChecker::OnTouchStart});
}

void RaycastChecker::OnTouchStart(const engine::Gesture& gesture) {
    // The callback runs at most once per gesture, even when both the scene object and the UI
    // element qualify.
    if (CheckTouch(gesture.pickedObject) || CheckTouch(gesture.pickedUIElement)) mCallBack.CallIfSet(false);
}

void RaycastChecker::Update() {
    if (!engine::Input::PrimaryPointer().wentDown) return;
    const Ref<SceneObject> selected = engine::EventSystem::Selected();
    if (CheckHaveComponent(selected)) mCallBack.CallIfSet(Contains(ignoreObjects, selected));
}

bool RaycastChecker::CheckTouch(const Ref<SceneObject>& object) const {
    // A missing object is refused before its tag is read.
    return object && !Contains(ignoreTags, object->Tag()) && CheckHaveComponent(object);
}

bool RaycastChecker::CheckHaveComponent(const Ref<SceneObject>& object) const {
    return object && std::ranges::any_of(arrType, [&](const std::string& name) {
               // Names are resolved at each check, and one that the registry does not know is
               // skipped. With an empty arrType no object qualifies.
               const Type* type = TypeRegistry::Instance().Find(name);
               return type && object->GetComponent(*type);
           });
}

void DescribeRaycastChecker(TypeRegistry& types) {
    using Self = RaycastChecker;
    auto checker = types.Class<Self, engine::Behaviour>("RaycastChecker");
    checker.Field("arrType", &Self::arrType)
        .Field("ignoreTags", &Self::ignoreTags)
        .Field("ignoreObjects", &Self::ignoreObjects)
        .Method("SetCallBack", [](Self& self, const Delegate<void(bool)>& callback) { self.mCallBack = callback; },
                {"callback"});
    DescribeSet<std::string, &Self::arrType>(checker, "AddType", "RemoveType", "ClearType");
    DescribeSet<std::string, &Self::ignoreTags>(checker, "AddIgnoreTag", "RemoveIgnoreTag", "ClearIgnoreTag");
    DescribeSet<Ref<SceneObject>, &Self::ignoreObjects>(checker, "AddIgnoreObject", "RemoveIgnoreObject",
                                                        "ClearIgnoreObjects");
}

}  // namespace brannock::core
