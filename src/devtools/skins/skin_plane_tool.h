// Measures how a square looks when it is projected onto a skin's plane, for setting up the skin's sprites.
#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace brannock::devtools {

// On the plane's object. The key A measures, marks the corners and writes to the scene's text "Canvas/bg/Text".
class FunitureSkinRotateTool : public engine::Behaviour {
public:
    // Where the viewing line through the point meets the plane; negative infinities when it runs along it.
    Vector3 CalPlaneLineIntersectPoint(Vector3 through) const;

    // Its forward axis is the viewing line.
    Ref<engine::Transform> line;
    // The square's centre. The corners lie one unit along its right and up axes.
    Ref<engine::Transform> point;

private:
    void Update() override;
    void test();
    engine::Transform& Marker(int index);
};

void DescribeSkinPlaneTool(TypeRegistry& types);

}  // namespace brannock::devtools
