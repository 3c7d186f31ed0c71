// The root of scene objects, components and assets: whatever has a name and can be destroyed.
#pragma once

#include <string>

#include "base/object.h"

namespace brannock::engine {

class EngineObject : public Object {
public:
    // Scene objects and assets keep their own; a component has its object's.
    virtual const std::string& Name() const = 0;
    virtual void SetName(const std::string& name) = 0;

protected:
    // Lets go of other objects and of listeners, so that no cycle outlives the destruction. Stored fields are
    // cleared without this; override it for whatever else may lead back here.
    virtual void DropReferences() {}

    virtual void DestroyNow();
    // The last step of every destruction.
    void Finish();

private:
    friend void DestroyImmediate(const Ref<EngineObject>& object);
};

// At the end of the frame in which the delay runs out. What is absent or destroyed already is passed over.
void Destroy(const Ref<EngineObject>& object, float delay = 0);
void DestroyImmediate(const Ref<EngineObject>& object);

void DescribeEngineObject(TypeRegistry& types);

}  // namespace brannock::engine
