/*
 * Keeps the list of loaded scenes and the active one, and searches the objects in them. Loading
 * reads the file, places the roots and then wakes everything together; unloading takes the scene
 * off the list before it destroys the roots. One further scene, made on first use, holds the
 * objects that outlive the others. It is absent from the list, but `Scenes::AllRoots` puts its
 * roots first, so the searches meet them first.
 */
#include "engine/scene/scene.h"

#include "base/file.h"
#include "base/reflection/type_registry.h"
#include "engine/assets/object_reader.h"
#include "engine/frame.h"

namespace brannock::engine {
namespace {

std::vector<Ref<Scene>> g_loaded;
Ref<Scene> g_active;
int g_lastHandle = 0;

Scene& Lasting() {
    static Scene scene("DontDestroyOnLoad");
    return scene;
}

void WalkActiveObjects(auto&& visit) {
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        // `Walk` visits its starting object without a check, so an inactive root is ruled out
        // here.
        if (root->IsActiveSelf()) root->Walk(false, visit);
    }
}

}  // namespace

Scene::Scene(std::string path)
    : m_path(std::move(path)), m_name(Path(m_path).stem()), m_handle(++g_lastHandle), m_loadTime(Time::Now()) {}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Transform>& root : m_roots.View()) roots.push_back(root->GetSceneObject());
    return roots;
}

void Scene::Unload() {
    // Keeps the scene alive when the list held the last reference to it.
    const Ref<Scene> held = this;
    // First, so that what an `OnDestroy` creates goes elsewhere.
    std::erase(g_loaded, held);
    if (g_active == held) g_active = nullptr;
    // `Roots` returns a copy, which stays whole while each destroyed root leaves `m_roots`.
    for (const Ref<SceneObject>& root : Roots()) DestroyImmediate(root);
    MarkDestroyed();
}

Ref<Scene> Scenes::Load(const std::string& path) {
    // Reading comes first, so that an error thrown by it leaves the list unchanged.
    const std::vector<Ref<SceneObject>> roots = ReadScene(path);
    const Ref<Scene> scene = g_loaded.emplace_back(MakeRef<Scene>(path));
    // All roots are placed before the first behaviour wakes, so a waking behaviour can find
    // objects from the whole file.
    for (const Ref<SceneObject>& root : roots) root->Place(nullptr, scene);
    SceneObject::RefreshActivity(roots);
    return scene;
}

const std::vector<Ref<Scene>>& Scenes::Loaded() { return g_loaded; }

Ref<Scene> Scenes::GetByName(std::string_view name) {
    // When a scene is loaded twice, both have the same name and the earlier one is found.
    const auto found = std::ranges::find(g_loaded, name, [](const Ref<Scene>& scene) { return scene->Name(); });
    return found == g_loaded.end() ? nullptr : *found;
}

Scene& Scenes::Active() { return g_active ? *g_active : g_loaded.empty() ? Lasting() : *g_loaded.front(); }

void Scenes::SetActive(Scene& scene) { g_active = scene; }

std::vector<Ref<SceneObject>> Scenes::AllRoots() {
    std::vector<Ref<SceneObject>> roots = Lasting().Roots();
    for (const Ref<Scene>& scene : g_loaded) std::ranges::move(scene->Roots(), std::back_inserter(roots));
    return roots;
}

Ref<SceneObject> Scenes::Find(std::string_view name) {
    const bool fromRoot = name.starts_with('/');
    if (fromRoot) name.remove_prefix(1);
    const std::string_view first = name.substr(0, name.find('/'));
    // For "/House/Door", `first` is "House" and `rest` is "Door". For "Door" alone `rest` is
    // empty, and `Transform::Find` then gives the object itself.
    const std::string_view rest = name.substr(std::min(name.size(), first.size() + 1));

    Ref<SceneObject> found;
    WalkActiveObjects([&](SceneObject& object) {
        if (found || object.Name() != first || (fromRoot && object.GetTransform().Parent())) return;
        const Ref<Transform> end = object.GetTransform().Find(rest);
        // `Transform::Find` also goes through inactive objects, so the end is checked. If it is
        // missing or inactive, the walk goes on to the next object with the first name.
        if (end && end->GetSceneObject().IsActiveInHierarchy()) found = end->GetSceneObject();
    });
    return found;
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    WalkActiveObjects([&](SceneObject& object) {
        if (object.Tag() == tag) found.push_back(object);
    });
    return found;
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
    const std::vector<Ref<SceneObject>> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

void Scenes::DestroyEverything() {
    while (!g_loaded.empty()) g_loaded.back()->Unload();
    // The newest first, since it may use the older ones. An `OnDestroy` may make a few more.
    for (int round = 0; round < 4; ++round) {
        // Taken anew each round to catch what the last one created. The limit on rounds keeps an
        // `OnDestroy` that creates an object each time from holding up the end forever.
        const std::vector<Ref<SceneObject>> roots = Lasting().Roots();
        std::for_each(roots.rbegin(), roots.rend(), DestroyImmediate);
    }
}

// The root is moved because `MoveToScene` on a child would tear it from its parent.
void DontDestroyOnLoad(SceneObject& object) { object.GetTransform().Root().GetSceneObject().MoveToScene(Lasting()); }

void DescribeScene(TypeRegistry& types) {
    types.Class<Scene>("Scene")
        .Property("Name", &Scene::Name)
        .Property("Handle", &Scene::Handle)
        .Property("Roots", &Scene::Roots);
}

}  // namespace brannock::engine
