/*
 * Two sources of script modules stand behind one interface: a table of sources held in memory, and
 * a folder on disk. Both treat names under the built-in prefix apart and can read these from the
 * engine's resources. With the table, FileExists is the step that fetches a built-in module, so it
 * has to come before ReadFile, which only looks in the table.
 */
#include "core/scripting/script_loaders.h"

#include "engine/assets/assets.h"

namespace brannock::core {
namespace {

bool IsBuiltin(const std::string& path) { return path.starts_with(script::kBuiltinModulePrefix); }

OptionalText ReadResource(const std::string& path) {
    return engine::Assets::Locate(path) ? OptionalText(engine::Assets::Read(path)) : std::nullopt;
}

// The folder that would hold the path under each of the roots, the one that wins first.
std::string FoldersOf(const std::string& path, std::vector<Path> roots) {
    std::vector<std::string> folders;
    // Walks the roots backwards, since the last one wins: roots A and B give "'B/...' or 'A/...'".
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        folders.push_back("'" + (*root / path).parent_path().lexically_normal().string() + "'");
    }
    return Join(folders, " or ");
}

}  // namespace

std::string GetBuildinJSScriptPath(const std::string& path) {
    return path.ends_with(".cjs") || path.ends_with(".mjs") ? path.substr(0, path.size() - 4) : path;
}

bool HotFixScriptLoader::FileExists(const std::string& path) {
    if (IsBuiltin(path) && !m_scriptDict->contains(path)) {
        // The resource is looked up without its ending, but the table keeps the full name, because
        // ReadFile searches by the name that was asked for.
        if (const OptionalText source = ReadResource(GetBuildinJSScriptPath(path))) Add(path, *source);
    }
    return m_scriptDict->contains(path);
}

std::string HotFixScriptLoader::ReadFile(const std::string& path, std::string& debugPath) {
    debugPath = m_scriptDebugDir;
    const auto found = m_scriptDict->find(IsBuiltin(path) ? path : Path(path).filename().string());
    // A name that the table lacks gives an empty source, not an error.
    return found == m_scriptDict->end() ? "" : found->second;
}

std::string HotFixScriptLoader::Where(const std::string& path) const {
    if (IsBuiltin(path)) return FoldersOf(path, engine::Assets::Folders());
    return fmt::format("the bundle (modules of their own files are read under '{}' of the resources)",
                       script::kBuiltinModulePrefix);
}

bool EditorModeScriptLoader::FileExists(const std::string& path) { return IsBuiltin(path) || IsFile(m_jsPath / path); }

std::string EditorModeScriptLoader::ReadFile(const std::string& path, std::string& debugPath) {
    debugPath = m_jsPath;
    const std::string name = GetBuildinJSScriptPath(path);
    // A file in the output folder wins over the resource of the same name. If neither exists, the
    // source is empty.
    return IsFile(m_jsPath / name) ? base::ReadFile(m_jsPath / name) : ReadResource(name).value_or("");
}

std::string EditorModeScriptLoader::Where(const std::string& path) const {
    return FoldersOf(GetBuildinJSScriptPath(path), {m_jsPath});
}

}  // namespace brannock::core
