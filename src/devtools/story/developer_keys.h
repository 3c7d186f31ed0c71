// Keyboard shortcuts that put the story and the house into known states.
#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace brannock::devtools {

// Space works out the finished tasks again, A jumps to task 10150, S prints the tasks, L logs this object's position
// and J moves it to `setpos`. Having one in a scene also switches the start-up's speed-up on.
class Qel_Test : public engine::Behaviour {
public:
    // The one that woke last, or null.
    static const Ref<Qel_Test>& Instance();

    Vector3 setpos{0};

private:
    // Its world position, as of this frame. The two flags are read by nothing.
    Vector3 m_pos{0};
    bool isclearData = false, result = false;

    void Awake() override;
    void Update() override;
};

void DescribeDeveloperKeys(TypeRegistry& types);

}  // namespace brannock::devtools
