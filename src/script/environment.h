// A JavaScript environment whose scripts reach every exposed type of the registry through `require('native')`.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/object.h"

namespace brannock::script {

// Module paths that begin with this are the binding's own; a loader reads them from the built-in resources.
inline constexpr std::string_view kBuiltinModulePrefix = "builtin/";

// Where `require` finds modules. It reads only a path that exists.
class IModuleLoader {
public:
    virtual ~IModuleLoader() = default;

    virtual bool FileExists(const std::string& path) = 0;
    // `debugPath` may be set to the folder that holds the module, which stack traces then show.
    virtual std::string ReadFile(const std::string& path, std::string& debugPath) = 0;
    // Where a path was looked for, for the error of a module that is not there: "'/games/one/builtin'", say.
    virtual std::string Where(const std::string& /*path*/) const { return ""; }
};

class Realm;

// For the main thread only. Several may be alive at once. Destroying one disposes of it, even from inside one of its
// own calls; its callbacks do nothing from then on, and return the zero of their result type.
class Environment {
public:
    // There is no script debugger, so the port is never opened.
    explicit Environment(std::shared_ptr<IModuleLoader> loader, int debugPort = -1);
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment();

    // Runs the text, and returns its last value as text ("" for an object). An error that a script does not catch,
    // here or in a callback, is thrown as an `Error` with the script's message, file, line and stack.
    std::string Eval(std::string_view text, const std::string& chunkName = "chunk");
    // Once a frame: runs the promise jobs, logs unhandled rejections and releases the objects that scripts have
    // dropped.
    void Tick();
    void CollectGarbage();

private:
    Ref<Realm> m_realm;
};

}  // namespace brannock::script
