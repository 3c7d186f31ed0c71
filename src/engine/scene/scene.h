// The loaded scenes, and searches across them.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock::engine {

class Scene : public Object {
public:
    explicit Scene(std::string path);

    const std::string& AssetPath() const { return m_path; }
    // The file's name without folder and extension.
    const std::string& Name() const { return m_name; }
    int Handle() const { return m_handle; }
    // Game time when it was loaded.
    float LoadTime() const { return m_loadTime; }
    std::vector<Ref<SceneObject>> Roots() const;

    // Destroys the objects, and then the scene.
    void Unload();

private:
    friend class Transform;

    std::string m_path, m_name;
    int m_handle;
    float m_loadTime;
    TransformList m_roots;
};

namespace Scenes {

inline constexpr std::string_view kExtension = ".scene";

// Beside those already loaded. Every active object wakes inside the call; a bad file leaves nothing behind.
Ref<Scene> Load(const std::string& path);
const std::vector<Ref<Scene>>& Loaded();
Ref<Scene> GetByName(std::string_view name);

// Where new objects go: the first scene loaded, until another is set.
Scene& Active();
void SetActive(Scene& scene);

// Those that outlive the scenes included.
std::vector<Ref<SceneObject>> AllRoots();

// These find active objects only. A name may be a path; one that begins with "/" starts at a root.
Ref<SceneObject> Find(std::string_view name);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
Ref<SceneObject> FindWithTag(std::string_view tag);
template <class T>
Ref<T> FindComponent() {
    for (const Ref<SceneObject>& root : AllRoots()) {
        if (const Ref<T> found = root->IsActiveSelf() ? root->GetComponentInChildren<T>() : nullptr) return found;
    }
    return nullptr;
}

void DestroyEverything();

}  // namespace Scenes

// The object's whole tree then outlives its scene.
void DontDestroyOnLoad(SceneObject& object);

void DescribeScene(TypeRegistry& types);

}  // namespace brannock::engine
