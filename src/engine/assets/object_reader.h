// Builds objects from the JSON of scenes, templates and data assets, as docs/resources.md describes it.
// An error names the file and the field. A resource that a file refers to and that is missing or damaged is named in
// the log and left out, except for a template while a `WholeOrNothing` lives.
#pragma once

#include "base/json.h"
#include "engine/scene/scene_object.h"

namespace brannock::engine {

// While it lives, the templates that a file refers to are as essential as the file: for what must be shown before
// anything else. The pictures, sounds and clips that they name are left out all the same.
class WholeOrNothing {
public:
    WholeOrNothing();
    WholeOrNothing(const WholeOrNothing&) = delete;
    ~WholeOrNothing();
};

// The asset, or null after a line that names the file and says that it is left out, when it is missing or cannot be
// read. A template that cannot be loaded while a `WholeOrNothing` lives is an error.
Ref<EngineObject> LoadOrLeaveOut(const std::string& path, const Type* wanted = nullptr, bool* isLeftOut = nullptr);

// These trees are detached, and have not woken.
std::vector<Ref<SceneObject>> ReadScene(const std::string& path);
Ref<SceneObject> ReadTemplate(const std::string& path);

Ref<EngineObject> ReadDataAsset(const std::string& path);

// Sets the stored fields that the JSON object names. `path` is for the error.
void ReadFields(const Json& json, Object& target, const std::string& path);

}  // namespace brannock::engine
