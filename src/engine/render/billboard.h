// Keeps a flat picture turned to the main camera, however its parent turns.
#pragma once

#include "engine/scene/component.h"

namespace brannock::engine {

class Billboard : public Behaviour {
public:
    // For a figure that is drawn looking to the right: it is mirrored while its parent heads to the left.
    bool mirrors = false;

private:
    void LateUpdate() override;
};

void DescribeBillboard(TypeRegistry& types);

}  // namespace brannock::engine
