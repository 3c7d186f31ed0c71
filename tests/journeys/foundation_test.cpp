/*
 * Runs the client as a process of its own and judges it by its exit status, its printed lines and
 * its log. The tests put scripts, scenes or settings into the overlay, start the client, and
 * sometimes signal it or change its environment first. Runs of one test share the data folder
 * unless they name another, which is how a later run can prove what an earlier one saved. Status 2
 * stands for a run that could not go on, with the log telling why.
 */
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/text.h"
#include "engine/application.h"
#include "support/journey.h"

namespace brannock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Foundation = Journey;

// Written to the overlay directly where the bundle itself has to fail.
constexpr const char* kBundle = "Assets/Brannock/Res/TSScripts/GameMain.js.txt";

// The lines of the log that begin an entry; the rest continue one, as its message or its trace.
std::vector<std::string> Entries(const std::string& log) {
    std::vector<std::string> entries;
    // Empty pieces must go, or the newline that ends the log would add an empty last entry and
    // back() would not be the last message. "[error] a\n  at f\n" gives the one entry "[error] a".
    for (const std::string& line : Split(log, '\n', EmptyPieces::Drop)) {
        if (!line.starts_with(' ')) entries.push_back(line);
    }
    return entries;
}

TEST_F(Foundation, AScriptDrivesObjectsByHandleAndQuitsWithItsOwnStatus) {
    m_overlay.Write("Assets/Box.prefab", R"({"children": [{"name": "Lid"}]})");
    // The copy is made before it gets its parent, so its one child is its own Lid, and the tween
    // to (1, 2, 3) leaves z at 3. Destroying the box takes the copy with it. The arguments of
    // print run from left to right, so the copy is looked at only after the wait for the event,
    // and its stale handle must then throw an error that carries a stack.
    Script(R"(
        const bridge = native.TSEngineBridge;
        const box = bridge.TSRegisterSceneObjectAndTransform(native.ResourceExtensions.LoadSceneObject('Assets/Box.prefab'));
        const copy = bridge.Clone(box), place = bridge.GetTransformIdBySceneObjectId(copy);
        bridge.SetParent(place, bridge.GetTransformIdBySceneObjectId(box), false);
        await new Promise(done => bridge.PlayTweenLocalPosition(place, 0, 0, 0, 1, 2, 3, 0.5, 0, null, done, 1));
        print(bridge.GetName(box), bridge.GetName(copy), bridge.ChildCount(place), bridge.GetPosition(place).z);

        const heard = event(60999);
        client.Event.Fire(null, native.TSEventArgs.Create(60999, 'queued'));
        native.EngineObject.Destroy(bridge.GetEngineSceneObjectById(box));
        print(await heard, bridge.IsSceneObjectNull(copy));
        try { bridge.GetPosition(place); } catch (error) { print(/,stack:\s+at /.test(error.message)); }
        native.Application.Quit(7);)");
    const auto result = Play();
    EXPECT_THAT(result.lines, ElementsAre("Box Box(Clone) 1 3", "queued true", "true")) << result.log;
    EXPECT_EQ(result.status, 7);
}

TEST_F(Foundation, ASignalQuitsInOrderAndSaves) {
    // The script never calls Save, so the 5 can reach the next run only if the quit itself writes
    // the preferences.
    Script("native.Prefs.SetInt('kept', 5); print('ready'); await until(() => false);");
    const auto client = Start({"--real-time"});
    ASSERT_TRUE(client->WaitForLine("ready"));
    client->Signal(SIGTERM);
    EXPECT_EQ(client->Wait().status, 0);
    // The division of whole numbers drops the rest, so a clock that has moved on from 86000 by
    // less than 1000 still prints 86.
    EXPECT_THAT(Lines("print(native.Prefs.GetInt('kept'), native.DatetimeHelper.GetCurrentTimeUnixSeconds() / 1000n)",
                      {"--clock", "86000"}),
                ElementsAre("5 86"));
}

// Whether the process holds a lock on some file.
bool HoldsALock(pid_t process) {
    std::ifstream locks("/proc/locks");
    const std::string held(std::istreambuf_iterator<char>(locks), {});
    // The spaces make the number match as a whole field: process 123 is not found in the entry of
    // 1234.
    return Contains(held, fmt::format(" {} ", process));
}

// The client holds the data folder from early in the start, and opening a journal that is a pipe waits for a reader,
// so a signal sent between the two comes before the first frame, at a moment the test can know.
TEST_F(Foundation, ASignalBeforeTheFirstFrameQuitsInOrder) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // A folder for each signal, so that the prefs.db found at the end comes from this run.
        const TempFolder data;
        const Path journal = data / "journal";
        ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
        Script("print('main');");
        const auto client = Start({"--data", data.Root(), "--journal", journal});
        ASSERT_TRUE(Await([&] { return HoldsALock(client->Pid()); }));
        client->Signal(signal);
        // Opening a pipe to read without blocking returns at once, and it releases the client from
        // its own open. The signal is sent before this, so it is pending when the start goes on.
        const int reader = open(journal.c_str(), O_RDONLY | O_NONBLOCK);
        const auto result = client->Wait();
        // The reader stays open until the client has ended, since writing to a pipe that nobody
        // reads raises SIGPIPE.
        close(reader);
        EXPECT_EQ(result.status, 0) << result.log;
        EXPECT_THAT(result.lines, ElementsAre());
        EXPECT_TRUE(IsFile(data / "prefs.db"));
    }
}

TEST_F(Foundation, WhatIsUnusableGivesOneLineAndStatus2) {
    m_data.Write("file", "");
    // The order of the cases matters. Files written to the overlay stay there, so the broken
    // Launch.scene is still in place when Servers.json is tried, and that case holds only because
    // the settings are refused first. The path "file/below" cannot become a folder because "file"
    // is a regular file.
    const struct {
        Options options;
        std::string file, contents, named;
    } cases[] = {{{"--screen", "wide"}, "", "", "--screen"},
                 {{"--data", m_data / "file/below"}, "", "", "file/below"},
                 {{}, "Assets/Brannock/Scenes/Launch.scene", "{", "Launch.scene"},
                 {{}, "Settings/Servers.json", R"({"servers": []})", "Servers.json: servers"}};
    for (const auto& [options, file, contents, named] : cases) {
        if (!file.empty()) m_overlay.Write(file, contents);
        const auto result = Play(options);
        EXPECT_EQ(result.status, 2) << named;
        EXPECT_THAT(result.log, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(result.log, '\n'), 1) << result.log;
    }
}

TEST_F(Foundation, ABundleWithASyntaxErrorIsNamed) {
    m_overlay.Write(kBundle, "\nlet = ;");
    // Without its scripts the game has nothing to show.
    const auto result = Play({"--frames", "300"});
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.log, HasSubstr("GameMain.js.txt:2"));
    const std::vector<std::string> entries = Entries(result.log);
    ASSERT_FALSE(entries.empty());
    EXPECT_THAT(entries.back(), testing::StartsWith("[error] brannock: The script bundle")) << result.log;
    // Each trace is a few of our own frames by name, not the whole stack with its parameters.
    int framesInARow = 0;
    // Counts neighbouring frames only: any other line sets the count back to 0, so the limit of 6
    // holds for each trace and not for the log as a whole.
    for (const std::string& line : Split(result.log, '\n')) {
        framesInARow = line.starts_with("  at ") ? framesInARow + 1 : 0;
        EXPECT_LE(framesInARow, 6) << result.log;
        if (framesInARow) {
            EXPECT_THAT(line, testing::MatchesRegex(" *at brannock::[A-Za-z_:]+")) << line;
        }
    }
}

// A script's error begins with the author's file, line and column, and its trace is the author's frames: neither the
// loader's nor the native ones that led to the script. One that ends the run is written once, as the last line.
TEST_F(Foundation, AScriptErrorNamesTheAuthorsLineFirst) {
    const std::string overlayModules = (m_overlay.Root() / "builtin").string();
    // The columns count from 1. A plain call is placed at its parenthesis: in "  require(" that is
    // column 10, after two spaces and seven letters. A method call is placed at the method's name,
    // so LoadSceneObject gives 47. Changing the text of a bundle moves these numbers.
    const struct {
        std::string bundle, entry, mentions, innermostFrame;
        bool endsTheRun;
    } cases[] = {
        {"\nlet = ;", "[error] brannock: The script bundle", "GameMain.js.txt:2:7: SyntaxError: ", "", true},
        {"const native = require('native');\n  require('builtin/gift.js');", "[error] brannock: The script bundle",
         "GameMain.js.txt:2:10: Error: Cannot find the module 'builtin/gift.js' in '" + overlayModules + "' or '",
         "    at GameMain.js.txt:2:10", true},
        {"const native = require('native');\n"
         "const spawn = () => native.ResourceExtensions.LoadSceneObject('Bad.prefab');\n"
         "native.BrannockGameClient.HotFix.SetScriptUpdate(() => spawn());",
         "[exception] GameMain.js.txt:2:47: Error: ", "Bad.prefab,stack:", "    at spawn (GameMain.js.txt:2:47)",
         false},
        {"const native = require('native');\n"
         "native.BrannockGameClient.HotFix.SetScriptUpdate(() => require('builtin/late.js'));",
         "[exception] GameMain.js.txt:2:63: Error: Cannot find the module 'builtin/late.js' in '" + overlayModules, "",
         "    at GameMain.js.txt:2:63", false},
    };
    for (const auto& [bundle, entry, mentions, innermostFrame, endsTheRun] : cases) {
        m_overlay.Write(kBundle, bundle);
        const auto result = Play({"--frames", "100"});
        // An error while the bundle loads ends the run with 2; one thrown in the update callback
        // is logged, and the run plays its 100 frames and ends with 0.
        EXPECT_EQ(result.status, endsTheRun ? 2 : 0) << result.log;

        const std::vector<std::string> lines = Split(result.log, '\n', EmptyPieces::Drop);
        const auto report =
            std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(entry); });
        ASSERT_NE(report, lines.end()) << result.log;
        EXPECT_THAT(*report, HasSubstr(mentions));
        if (endsTheRun) {
            EXPECT_EQ(Entries(result.log).back(), *report) << result.log;
            EXPECT_EQ(std::ranges::count_if(lines, [&](auto& line) { return Contains(line, mentions); }), 1)
                << result.log;
        }
        // The native frames of a native error are its message's; then come the author's.
        std::vector<std::string> trace;
        for (auto line = report + 1; line != lines.end() && line->starts_with(' '); ++line) trace.push_back(*line);
        // The indent tells the frames apart: four spaces before "at" for the author's, two for
        // native ones. Without an author's frame this is the end of the trace, and the limit below
        // then covers all of it.
        const auto authors = std::ranges::find_if(trace, [](auto& line) { return line.starts_with("    at "); });
        EXPECT_LE(authors - trace.begin(), 6) << result.log;
        if (innermostFrame.empty()) {
            // A bundle that does not parse never ran, so it has no frame to show.
            EXPECT_EQ(authors, trace.end()) << result.log;
        } else {
            ASSERT_NE(authors, trace.end()) << result.log;
            EXPECT_EQ(*authors, innermostFrame);
        }
        // From the first author's frame on, no native frame may follow. Both "at spawn
        // (GameMain.js.txt:2:47)" and the nameless "at GameMain.js.txt:2:10" match.
        for (auto line = authors; line != trace.end(); ++line) {
            EXPECT_THAT(*line, testing::MatchesRegex(" {4}at [^ ]+( \\(GameMain\\.js\\.txt:[0-9:]+\\))?")) << *line;
            EXPECT_THAT(*line, testing::Not(testing::AnyOf(HasSubstr("prelude"), HasSubstr("chunk")))) << result.log;
        }
    }
}

TEST_F(Foundation, AWindowThatCannotOpenGivesOneLineAndStatus2) {
    // A display that is named but does not answer must end the run, unlike having none at all,
    // which the next test covers. Wayland is unset so that it cannot be used instead.
    setenv("DISPLAY", ":55", 1);
    unsetenv("WAYLAND_DISPLAY");
    // The window system's libraries keep what they took for a display that failed.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    const auto result = Play({"--window"});
    EXPECT_EQ(result.status, 2);
    // The pattern has to match the whole log, so a second line from anywhere fails the test.
    EXPECT_THAT(result.log, testing::MatchesRegex("brannock: Cannot open a window on the display ':55': [^\n]+\n"));
}

TEST_F(Foundation, WithoutADisplayItPlaysUnseenAndNamesItsDataFolder) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Script("print('main');");
    const auto result = Play({"--window"});
    EXPECT_THAT(result.lines, ElementsAre("main")) << result.log;
    EXPECT_THAT(result.log, HasSubstr("The save is in " + m_data.Root().string() + "\n"));
}

TEST_F(Foundation, TheVersionIsPrintedAndEndsWell) {
    const auto result = Play({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.lines, ElementsAre("brannock " + engine::Application::Version()));
}

}  // namespace
}  // namespace brannock
