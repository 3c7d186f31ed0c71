// Where `require` finds modules: in the bundle, or in a developer's output folder.
#pragma once

#include <unordered_map>

#include "base/file.h"
#include "script/environment.h"

namespace brannock::core {

// The path without a trailing ".cjs" or ".mjs".
std::string GetBuildinJSScriptPath(const std::string& path);

class HotFixScriptLoader : public script::IModuleLoader {
public:
    void Add(const std::string& name, const std::string& source) { m_scriptDict[name] = source; }

    // Also reads a built-in module into the table.
    bool FileExists(const std::string& path) override;
    std::string ReadFile(const std::string& path, std::string& debugPath) override;

private:
    // Its own, made anew for each environment. Debug paths (`m_scriptDebugDir`) are always empty.
    std::unordered_map<std::string, std::string> m_scriptDict;
};

class EditorModeScriptLoader : public script::IModuleLoader {
public:
    explicit EditorModeScriptLoader(Path jsPath) : m_jsPath(std::move(jsPath)) {}

    bool FileExists(const std::string& path) override;
    std::string ReadFile(const std::string& path, std::string& debugPath) override;

private:
    Path m_jsPath;
};

}  // namespace brannock::core
