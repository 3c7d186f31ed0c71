// Where `require` finds modules: in the bundle, or in a developer's output folder.
#pragma once

#include <memory>
#include <unordered_map>

#include "base/file.h"
#include "script/environment.h"

namespace brannock::core {

// The path without a trailing ".cjs" or ".mjs".
std::string GetBuildinJSScriptPath(const std::string& path);

// Module name to module source.
using ScriptDict = std::unordered_map<std::string, std::string>;

class HotFixScriptLoader : public script::IModuleLoader {
public:
    // Over the host's table, which it shares, or over a table of its own.
    explicit HotFixScriptLoader(std::shared_ptr<ScriptDict> scriptDict = std::make_shared<ScriptDict>())
        : m_scriptDict(std::move(scriptDict)) {}

    void Add(const std::string& name, const std::string& source) { (*m_scriptDict)[name] = source; }

    // Also reads a built-in module into the table.
    bool FileExists(const std::string& path) override;
    std::string ReadFile(const std::string& path, std::string& debugPath) override;
    std::string Where(const std::string& path) const override;

private:
    // Always empty: the bundle has no files to debug.
    std::string m_scriptDebugDir;
    std::shared_ptr<ScriptDict> m_scriptDict;
};

class EditorModeScriptLoader : public script::IModuleLoader {
public:
    explicit EditorModeScriptLoader(Path jsPath) : m_jsPath(std::move(jsPath)) {}

    bool FileExists(const std::string& path) override;
    std::string ReadFile(const std::string& path, std::string& debugPath) override;
    std::string Where(const std::string& path) const override;

private:
    Path m_jsPath;
};

}  // namespace brannock::core
