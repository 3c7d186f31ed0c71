#include "core/scripting/script_loaders.h"

#include "engine/assets/assets.h"

namespace brannock::core {
namespace {

bool IsBuiltin(const std::string& path) { return path.starts_with(script::kBuiltinModulePrefix); }

OptionalText ReadResource(const std::string& path) {
    return engine::Assets::Locate(path) ? OptionalText(engine::Assets::Read(path)) : std::nullopt;
}

}  // namespace

std::string GetBuildinJSScriptPath(const std::string& path) {
    return path.ends_with(".cjs") || path.ends_with(".mjs") ? path.substr(0, path.size() - 4) : path;
}

bool HotFixScriptLoader::FileExists(const std::string& path) {
    if (IsBuiltin(path) && !m_scriptDict->contains(path)) {
        if (const OptionalText source = ReadResource(GetBuildinJSScriptPath(path))) Add(path, *source);
    }
    return m_scriptDict->contains(path);
}

std::string HotFixScriptLoader::ReadFile(const std::string& path, std::string& debugPath) {
    debugPath = m_scriptDebugDir;
    const auto found = m_scriptDict->find(IsBuiltin(path) ? path : Path(path).filename().string());
    return found == m_scriptDict->end() ? "" : found->second;
}

bool EditorModeScriptLoader::FileExists(const std::string& path) { return IsBuiltin(path) || IsFile(m_jsPath / path); }

std::string EditorModeScriptLoader::ReadFile(const std::string& path, std::string& debugPath) {
    debugPath = m_jsPath;
    const std::string name = GetBuildinJSScriptPath(path);
    return IsFile(m_jsPath / name) ? base::ReadFile(m_jsPath / name) : ReadResource(name).value_or("");
}

}  // namespace brannock::core
