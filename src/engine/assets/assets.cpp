#include "engine/assets/assets.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/assets/object_reader.h"
#include "engine/scene/scene_object.h"

namespace brannock::engine {
namespace {

Ref<EngineObject> LoadText(const std::string& path, const Type&) { return MakeRef<TextAsset>(Assets::Read(path)); }

Ref<EngineObject> LoadTemplate(const std::string& path, const Type&) { return ReadTemplate(path); }

std::vector<Path> g_folders;
std::unordered_map<std::string, Path> g_overrides;
std::unordered_map<std::string, Assets::Loader> g_loaders = {
    {".prefab", LoadTemplate}, {".txt", LoadText}, {".bytes", LoadText}, {".json", LoadText}, {".xml", LoadText}};
boost::unordered_flat_map<std::string, std::vector<Ref<EngineObject>>> g_loaded;
std::vector<std::string> g_loading;

Ref<EngineObject> AsWanted(const Ref<EngineObject>& asset, const Type& wanted) {
    if (!asset) return nullptr;
    if (asset->GetType().IsA(wanted)) return asset;
    const Ref<SceneObject> root = asset.As<SceneObject>();
    return root ? root->GetComponent(wanted) : nullptr;
}

Ref<EngineObject> Make(const std::string& path, const Type& wanted) {
    if (Contains(g_loading, path)) throw Error(ErrorKind::Format, "'" + path + "' refers to itself.");
    g_loading.push_back(path);
    const std::unique_ptr<void, void (*)(void*)> whileLoading(&g_loading, [](void*) { g_loading.pop_back(); });

    const auto loader = g_loaders.find(Path(path).extension());
    const Ref<EngineObject> asset = loader == g_loaders.end() ? ReadDataAsset(path) : loader->second(path, wanted);
    if (asset->Name().empty()) asset->SetName(Path(path).stem());
    return asset;
}

}  // namespace

void Assets::AddFolder(const Path& folder) { g_folders.push_back(folder); }

const std::vector<Path>& Assets::Folders() { return g_folders; }

void Assets::SetOverrides(std::unordered_map<std::string, Path> files) {
    g_overrides = std::move(files);
    // Whoever holds the old asset keeps it; the next load reads the new file.
    for (const auto& [path, file] : g_overrides) g_loaded.erase(path);
}

std::optional<Path> Assets::Locate(const std::string& path) {
    if (!StaysInsideFolder(path)) return std::nullopt;
    if (const auto found = g_overrides.find(path); found != g_overrides.end()) return found->second;
    for (auto folder = g_folders.rbegin(); folder != g_folders.rend(); ++folder) {
        if (Path file = *folder / path; IsFile(file)) return file;
    }
    return std::nullopt;
}

std::string Assets::Read(const std::string& path) {
    const std::optional<Path> file = Locate(path);
    if (!file) throw Error(ErrorKind::Io, "The resource '" + path + "' does not exist.");
    return ReadFile(*file);
}

Json Assets::ReadJson(const std::string& path) {
    const std::string text = Read(path);
    try {
        return Json::Parse(text);
    } catch (const Error& error) {
        throw Error(ErrorKind::Format, path + ": " + error.what());
    }
}

std::optional<Json> Assets::ReadSettings(std::string_view name) {
    const std::string path = fmt::format("Settings/{}.json", name);
    return Locate(path) ? std::optional(ReadJson(path)) : std::nullopt;
}

bool Assets::ReadSettings(std::string_view name, const Delegate<void(const Json&)>& read) {
    try {
        if (const std::optional<Json> json = ReadSettings(name)) read(*json);
        return true;
    } catch (const Error& error) {
        const std::string path = fmt::format("Settings/{}.json", name);
        const std::string_view what = error.what();
        Log::Error("{}{} The defaults serve in its place.", what.starts_with(path) ? "" : path + ": ", what);
        return false;
    }
}

void Assets::SetLoader(std::string_view extension, Loader loader) { g_loaders[std::string(extension)] = loader; }

Ref<EngineObject> Assets::Load(const std::string& path, const Type* wanted) {
    const Type& type = wanted ? *wanted : TypeOf<EngineObject>();
    if (const auto found = g_loaded.find(path); found != g_loaded.end()) {
        for (const Ref<EngineObject>& asset : found->second) {
            if (Ref<EngineObject> match = AsWanted(asset, type)) return match;
            if (asset && asset.As<SceneObject>()) return nullptr;
        }
    }
    const Ref<EngineObject> asset = Make(path, type), match = AsWanted(asset, type);
    if (match || asset.As<SceneObject>()) g_loaded[path].push_back(asset);
    return match;
}

bool Assets::IsLoaded(const std::string& path) {
    const auto found = g_loaded.find(path);
    return found != g_loaded.end() && !found->second.empty();
}

void Assets::UnloadUnused() {
    for (auto& [path, assets] : g_loaded) {
        std::erase_if(assets, [](const Ref<EngineObject>& asset) { return !asset || asset.IsOnlyReference(); });
    }
}

void Assets::UnloadAll() {
    for (const auto& [path, assets] : std::exchange(g_loaded, {})) std::ranges::for_each(assets, DestroyImmediate);
}

void DescribeAssets(TypeRegistry& types) {
    types.Class<Asset, EngineObject>("Asset");
    types.Class<TextAsset, Asset>("TextAsset")
        .Property("Text", &TextAsset::Text)
        .Property("Bytes", &TextAsset::GetBytes);
}

}  // namespace brannock::engine
