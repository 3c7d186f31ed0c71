// Builds objects from the JSON of scenes, templates and data assets, as docs/resources.md describes it.
// An error names the file and the field. A resource that a file refers to and that is missing or damaged is named in
// the log and left out, except while a `WholeOrNothing` lives.
#pragma once

#include "base/json.h"
#include "engine/scene/scene_object.h"

namespace brannock::engine {

// While it lives, what a file refers to is as essential as the file: for what must be shown before anything else.
class WholeOrNothing {
public:
    WholeOrNothing();
    WholeOrNothing(const WholeOrNothing&) = delete;
    ~WholeOrNothing();
};

// These trees are detached, and have not woken.
std::vector<Ref<SceneObject>> ReadScene(const std::string& path);
Ref<SceneObject> ReadTemplate(const std::string& path);

Ref<EngineObject> ReadDataAsset(const std::string& path);

// Sets the stored fields that the JSON object names. `path` is for the error.
void ReadFields(const Json& json, Object& target, const std::string& path);

}  // namespace brannock::engine
