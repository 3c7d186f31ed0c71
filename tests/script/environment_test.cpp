/*
 * Runs short scripts in a script::Environment and checks module loading, error texts, console
 * output, ticks, and callbacks that cross between script and C++. Each test gets a new environment
 * that reads its modules from an in-memory map. The native type Host links the two sides: a script
 * that assigns Host.Callback sets g_callback, and Host.Dispose destroys the environment from
 * within a call. Both globals outlast a test, so the constructor replaces the environment, while
 * g_callback keeps its value until something assigns it.
 */
#include "script/environment.h"

#include <thread>

#include "base/reflection/type_registry.h"
#include "support/checks.h"

namespace brannock {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct MemoryLoader : script::IModuleLoader {
    bool FileExists(const std::string& path) override { return files.contains(path); }
    // Throws std::out_of_range for a path that is not in the map, so FileExists has to be asked
    // first.
    std::string ReadFile(const std::string& path, std::string&) override { return files.at(path); }

    std::map<std::string, std::string> files;
};

// Made before the script engine starts, so destroyed after it has stopped.
std::optional<script::Environment> g_environment;
Delegate<int(int)> g_callback;

class ScriptEnvironment : public testing::Test {
protected:
    ScriptEnvironment() {
        TypeRegistry::Instance().Facade("Host").StaticProperty("Callback", &g_callback).Static("Dispose", [] {
            g_environment.reset();
        });
        g_environment.emplace(m_loader);
        // Later calls of Eval share this global scope and can name Host directly. Another
        // environment has to require it for itself.
        Eval("const {Host} = require('native');");
    }

    static std::string Eval(std::string_view text) { return g_environment->Eval(text); }

    std::shared_ptr<MemoryLoader> m_loader = std::make_shared<MemoryLoader>();
};

TEST_F(ScriptEnvironment, ModulesLoadOnceAndMayFormCycles) {
    // While a.js waits for b.js, b.js requires a.js again and gets its unfinished exports, which
    // hold only `early` at that moment. The closing `// end` has no newline, so wrapper code added
    // on the same line would become part of the comment.
    m_loader->files = {{"game/a.js", "exports.early = 1; exports.b = require('./b'); exports.late = 2; // end"},
                       {"game/b.js", "module.exports = Object.keys(require('../game/a.js')).join();"}};
    EXPECT_EQ(Eval("require('game/a').b"), "early");
    EXPECT_EQ(Eval("require('game/a') === require('./game/a.js')"), "true");
    EXPECT_THAT(MessageOf([] { Eval("require('../game/a')"); }),
                HasSubstr("Cannot find the module '../game/a': it leaves the root."));
    EXPECT_THAT(MessageOf([] { Eval("require('./game/gift')"); }),
                HasSubstr("Cannot find the module './game/gift'; tried 'game/gift', 'game/gift.js', 'game/gift.cjs', "
                          "'game/gift/index.js'."));
}

// The author's file, line and column come first, then the author's frames; the loader's own are left out.
TEST_F(ScriptEnvironment, AnErrorNamesItsFileLineAndColumnFirstAndItsStack) {
    m_loader->files = {{"syntax.js", "\n\nlet = = 1;"},
                       {"late.js", "\nfunction fail() { null.x; }\nfail();"},
                       {"game/a.js", "\n  require('./gone');"}};
    EXPECT_EQ(MessageOf([] { Eval("require('syntax.js')"); }),
              "syntax.js:3:7: SyntaxError: expected expression, got '='");
    // A module that threw must not stay cached half-loaded: the second require runs it again and
    // gives the same error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(MessageOf([] { Eval("require('late.js')"); }),
                  "late.js:2:19: TypeError: null has no properties\n    at fail (late.js:2:19)\n    at late.js:3:1");
    }
    // Column 10 is the opening parenthesis of the call, after two spaces and the seven letters of
    // `require`.
    EXPECT_EQ(MessageOf([] { Eval("require('game/a')"); }),
              "game/a.js:2:10: Error: Cannot find the module './gone'; tried 'game/gone', 'game/gone.js', "
              "'game/gone.cjs', 'game/gone/index.js'.\n    at game/a.js:2:10");
    EXPECT_THAT(MessageOf([] { Eval("throw 'plain'"); }), HasSubstr("plain"));
    // Turning this value into text throws as well, yet an Error with some message must still
    // arrive.
    EXPECT_NE(MessageOf([] { Eval("throw {toString() { throw this; }}"); }), "");
}

TEST_F(ScriptEnvironment, TheConsoleWritesLinesAndLogs) {
    const LogCapture log;
    testing::internal::CaptureStdout();
    Eval("console.log('é', 1n, null, {a: [2n]}); console.warn('careful')");
    // JSON has no form for a BigInt, so the nested 2n becomes the string "2", while 1n at the top
    // level prints plainly.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "é 1 null {\"a\":[\"2\"]}\n");
    EXPECT_EQ(log.Count("careful"), 1);
}

TEST_F(ScriptEnvironment, ATickRunsJobsAndReportsUnhandledRejections) {
    const LogCapture log;
    Eval(R"(var steps = 0;
            (async () => { await 0; ++steps; await 0; ++steps; throw new Error('lost'); })();
            Promise.reject(new Error('caught')).catch(() => {});)");
    // The waiting jobs must survive a collection before the tick that runs them.
    g_environment->CollectGarbage();
    EXPECT_EQ(Eval("steps"), "0");
    g_environment->Tick();
    // One tick also runs the jobs that its jobs add, so both awaits are passed.
    EXPECT_EQ(Eval("steps"), "2");
    EXPECT_EQ(log.Count("lost"), 1);
    EXPECT_EQ(log.Count("caught"), 0);
}

TEST_F(ScriptEnvironment, EnvironmentsLiveSideBySideAndCallbacksOutliveThem) {
    {
        script::Environment second(m_loader);
        second.Eval("var factor = 3; require('native').Host.Callback = n => n * factor");
        // `typeof` binds tighter than `+`: `factor` is unknown in this environment, and the
        // callback runs in the other one, where 2 * 3 gives 6.
        EXPECT_EQ(Eval("typeof factor + Host.Callback(2)"), "undefined6");
    }
    g_environment->CollectGarbage();
    // The delegate is still set, but its environment is gone, so the call gives 0 instead of 6.
    EXPECT_EQ(g_callback(2), 0);
}

TEST_F(ScriptEnvironment, AScriptMayDisposeOfItsOwnEnvironment) {
    Eval("Host.Callback = n => { Host.Dispose(); return n + Host.Callback.length; }");
    // The running function finishes although its environment was disposed of: 2 plus the
    // callback's one parameter is 3. The next call finds no environment and gives 0.
    EXPECT_EQ(g_callback(2), 3);
    EXPECT_EQ(g_callback(2), 0);
}

TEST_F(ScriptEnvironment, AnotherThreadMayDropACallbackButNotCallIt) {
    Eval("Host.Callback = n => n");
    std::thread([] {
        EXPECT_EQ(ErrorOf([] { g_callback(1); }), ErrorKind::InvalidOperation);
        g_callback = nullptr;
    }).join();
    // The thread has been joined, so the two threads never touch g_callback at the same time.
    g_environment->CollectGarbage();
    Eval("Host.Callback = n => n");
}

}  // namespace
}  // namespace brannock
