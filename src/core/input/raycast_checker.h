// Tells a script when a touch lands on an interactive object: one with a component of a class that it names.
#pragma once

#include "engine/input/gestures.h"

namespace brannock::core {

class RaycastChecker : public engine::Behaviour {
private:
    friend void DescribeRaycastChecker(TypeRegistry& types);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DropReferences() override { mCallBack = {}; }

    void OnTouchStart(const engine::Gesture& gesture);
    bool CheckTouch(const Ref<engine::SceneObject>& object) const;
    bool CheckHaveComponent(const Ref<engine::SceneObject>& object) const;

    std::vector<std::string> arrType, ignoreTags;
    std::vector<Ref<engine::SceneObject>> ignoreObjects;
    // Takes whether the press selected one of the ignored objects.
    Delegate<void(bool)> mCallBack;
};

void DescribeRaycastChecker(TypeRegistry& types);

}  // namespace brannock::core
