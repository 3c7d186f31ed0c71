// tools/check-scripts on a game of several files: it finds the modules that a bundle requires as the game does, and
// names the author's files.
#include "base/text.h"
#include "support/journey.h"

namespace brannock {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kBundle = "Assets/Brannock/Res/TSScripts/GameMain.js.txt";
const Path kTools = Path(SOURCE_ROOT) / "tools";

class CheckScripts : public testing::Test {
protected:
    void SetUp() override {
        if (!IsFile(kTools / "typescript/node_modules/.bin/tsc")) GTEST_SKIP() << "tools/setup installs TypeScript.";
        // The compiler names files from the working folder.
        current_path(m_game.Root());
        m_game.Write("builtin/gift.js",
                     "const native = require('native');\n"
                     "const {twice} = require('./lib/twice');\n"
                     "exports.give = count => native.Application.Quit(twice(count));\n");
        m_game.Write("builtin/lib/twice.js", "exports.twice = count => count * 2;\n");
    }

    static ClientProcess::Result Check(std::vector<std::string> arguments) {
        return ClientProcess(std::move(arguments), (kTools / "check-scripts").string()).Wait();
    }

    TempFolder m_game, m_overlay;
};

TEST_F(CheckScripts, ABundleIsCheckedWithTheModulesThatItRequires) {
    m_game.Write(kBundle, "const gift = require('builtin/gift.js');\ngift.give(2);\n");
    const auto fits = Check({kBundle});
    EXPECT_EQ(fits.status, 0) << Join(fits.lines, "\n") << fits.log;

    // A module's own mistakes and a wrong use of what it exports are found, each in the author's file.
    m_game.Write("builtin/lib/twice.js", "exports.twice = count => `${count}${count}`;\n");
    m_game.Write(kBundle, "const gift = require('builtin/gift');\ngift.take(2);\n");
    const auto wrong = Check({kBundle});
    EXPECT_NE(wrong.status, 0);
    const std::string output = Join(wrong.lines, "\n");
    EXPECT_THAT(output, HasSubstr("builtin/gift.js(3,"));
    EXPECT_THAT(output, HasSubstr(std::string(kBundle) + "(2,"));
    EXPECT_THAT(output, Not(HasSubstr("GameMain-0"))) << output;
}

TEST_F(CheckScripts, ModulesAreFoundWhereTheGameFindsThemAndNowhereElse) {
    // An overlay's bundle finds the modules of the resources beneath it. The game reads no module beside the bundle,
    // so the check does not either.
    m_overlay.Write(kBundle, "require('builtin/gift.js').give(1);\nrequire('./beside.js');\n");
    m_overlay.Write("Assets/Brannock/Res/TSScripts/beside.js", "exports.x = 1;\n");
    const auto result = Check({"--resources", m_game.Root().string(), (m_overlay / kBundle).string()});
    const std::string output = Join(result.lines, "\n");
    EXPECT_NE(result.status, 0);
    EXPECT_THAT(output, HasSubstr("GameMain.js.txt(2,9): error TS2307: Cannot find module './beside.js'"));
    EXPECT_EQ(std::ranges::count(output, '\n'), 0) << output;
}

}  // namespace
}  // namespace brannock
