/*
 * Follows a start of the client from its first step to the running script, with and without a
 * server. The online tests publish an update of a script bundle and a text, disturb the server's
 * answers or kill the client, and then start again to see which set is in force. The printed line
 * tells the set, "old stale 0" or "new fresh 7", and a mixture of the two would show. The
 * journal's launch reports tell how far a start came: a step that worked online ends in .1, one
 * that failed or had no network in .2.
 */
#include <csignal>
#include <thread>

#include "app/options.h"
#include "base/codec.h"
#include "core/scripting/hot_fix_component.h"
#include "dev_server/dev_server.h"
#include "engine/prefs/prefs.h"
#include "support/journal.h"
#include "support/journey.h"

namespace brannock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kBundle = core::HotFixComponent::SCRIPT_ASSET_PATH;

class Startup : public Journey {
protected:
    std::string Reports() const { return Join(m_journal.LaunchReports(), " "); }

    Journal m_journal{m_data / "journal"};
};

class StartupThread : public Startup {
protected:
    StartupThread() { m_server.WriteOverlay(m_overlay.Root()); }

    Options Online() const { return {"--real-time", "--network", "lan", "--journal", m_journal.File()}; }

    // The built-in bundle prints "old", and that of the update "new"; both then print a text that is updated too.
    void PublishUpdate() {
        // The order matters: the new bundle is built through Script and read back from the
        // overlay, then Script runs again and replaces it with the old one. The client thus ships
        // with "old" and "stale", while "new" and "fresh" exist only on the server, as version 7.
        const std::string rest =
            ", native.TSResourceExtension.LoadAssetSync('Assets/Note.txt').Text, "
            "native.TSGameConfigExtension.AssetVersion);";
        Script("print('new'" + rest);
        m_newBundle = ReadFile(m_overlay / kBundle);
        const TempFolder update;
        update.Write(kBundle, m_newBundle);
        update.Write("Assets/Note.txt", "fresh");
        m_package = dev_server::PackUpdate(update.Root(), 7);
        m_server.Publish(m_package);
        Script("print('old'" + rest);
        m_overlay.Write("Assets/Note.txt", "stale");
    }
    // Downloads are named by the SHA-256 of their unpacked content, so this is valid only after
    // PublishUpdate has filled m_newBundle.
    std::string BundleTarget() const { return "/files/Android/" + Sha256(m_newBundle) + ".gz"; }
    // Looks the list up by its name in m_package, so PublishUpdate has to come first here too.
    std::string ListTarget() const {
        const auto list =
            std::ranges::find_if(m_package, [](const auto& file) { return Contains(file.first, "List"); });
        return "/files/" + list->first;
    }

    // The journal does not exist until the client has started writing it, so its presence is
    // tested before it is read.
    bool AwaitReport(const std::string& progress) const {
        return Await([&] { return IsFile(m_journal.File()) && Contains(m_journal.LaunchReports(), progress); });
    }

    dev_server::DevServer m_server;
    dev_server::UpdatePackage m_package;
    std::string m_newBundle;
};

TEST_F(Startup, AnOfflineFirstStartReportsEachStepAndClosesTheLoadingScreen) {
    Script("print('closed', !native.UILoadingLogic.Instance.SceneObject.ActiveSelf);",
           "for (const id of [60020, 70000]) event(id).then(text => print(id, `'${text}'`));");
    const auto result = Play({"--journal", m_journal.File()});
    EXPECT_THAT(result.lines, ElementsAre("70000 'ProcedurePreload'", "60020 ''", "closed true")) << result.log;
    // Without a network, steps 3 and 5 end in .2 and the download steps 4 and 6 are skipped. Step
    // 10 is reported after 12, so the numbers do not simply rise.
    EXPECT_EQ(Reports(), "0 1 2 3 3.2 5 5.2 7 8 9 11 12 10 13");
}

// Under a small address space, the engine cannot reserve what it needs.
TEST_F(Startup, WithoutAScriptEngineTheRunEndsWithOneLineAndTheStoreWritten) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers' shadow memory needs more address space than the limit leaves.";
#endif
    Script("print('running');");
    Options command = Command();
    // Puts prlimit's option and the client's path ahead of the client's own arguments. The limit
    // is 1,073,741,824 bytes, which is 1 GiB of address space.
    command.insert(command.begin(), {"--as=1073741824", ClientProcess::Executable()});
    const auto result = ClientProcess(command, "prlimit").Wait();

    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.lines, ElementsAre());
    std::vector<std::string> ending;
    // The log holds other lines as well; only the error and exception lines are collected, so a
    // second error or a stray exception fails the comparison.
    for (const std::string& line : Split(result.log, '\n')) {
        if (line.starts_with("[error] brannock:") || line.starts_with("[exception]")) ending.push_back(line);
    }
    EXPECT_THAT(ending, ElementsAre("[error] brannock: The script engine could not start.")) << result.log;
    // Opened in the test's own process, which has to wait until the client has ended.
    engine::Prefs::Open(m_data / "prefs.db");
    EXPECT_THAT(engine::Prefs::GetString("0"), HasSubstr("StorageUserInfo:"));
}

TEST_F(StartupThread, ADownloadedBundleRunsAndStaysAfterAnOfflineRestart) {
    PublishUpdate();
    EXPECT_THAT(Play(Online()).lines, ElementsAre("new fresh 7"));
    EXPECT_THAT(Reports(), HasSubstr("3 3.1 4 4.1 5 5.1 6 6.1 7"));
    EXPECT_THAT(Play().lines, ElementsAre("new fresh 7"));
    EXPECT_THAT(Play(Online()).lines, ElementsAre("new fresh 7"));
    // Three runs, two of them online, fetch the bundle once: the second online start finds it
    // already in place.
    EXPECT_EQ(m_server.Requests(BundleTarget()).size(), 1);
}

TEST_F(StartupThread, ACorruptedDownloadNeverRuns) {
    PublishUpdate();
    // 'bad' is as long as 'new' and the body is proper gzip, so neither length nor format gives it
    // away; only the content differs from the hash in its name.
    m_server.AnswerWith(BundleTarget(), Gzip(ReplaceAll(m_newBundle, "'new'", "'bad'")));
    const auto client = Start(Online());
    ASSERT_TRUE(AwaitReport("6.2"));
    client->Signal(SIGTERM);
    const auto result = client->Wait();
    EXPECT_THAT(result.lines, ElementsAre());
    // The old text has to come with the old bundle: one bad file keeps the whole update from
    // taking effect.
    EXPECT_THAT(Play().lines, ElementsAre("old stale 0"));
}

TEST_F(StartupThread, ADownloadThatGoesOnPastItsLengthFailsThereAndHoldsNoMoreMemory) {
    PublishUpdate();
    // What a start takes that fails on a short download.
    m_server.AnswerWith(BundleTarget(), "short");
    auto client = Start(Online());
    ASSERT_TRUE(AwaitReport("6.2"));
    // Peak memory is a property of the running process, so it is read before the client is let go.
    const int64_t ownPeak = client->PeakMemory();
    client.reset();

    // Cuts off "/files/", seven characters, which leaves the key under which m_package holds the
    // file.
    const std::string bundle = m_package.at(BundleTarget().substr(7)), list = m_package.at(ListTarget().substr(7));
    const struct {
        std::string target, piece;
        std::optional<uint64_t> contentLength;
        std::string report, failure;
    } cases[] = {
        {BundleTarget(),
         bundle,
         {},
         "6.2",
         fmt::format("'{}': The body passes its limit of {} bytes.", kBundle, bundle.size())},
        {BundleTarget(), bundle, uint64_t{1} << 40, "6.2",
         fmt::format("'{}': The server announces a body that passes the limit of {} bytes.", kBundle, bundle.size())},
        {ListTarget(),
         list,
         {},
         "4.2",
         fmt::format("The version list cannot be updated. The body passes its limit of {} bytes.", list.size())},
    };
    // Withdraws the short answer given above, so that the cases start from the server's regular
    // one.
    m_server.Answer(BundleTarget(), {});
    for (const auto& [target, piece, contentLength, report, failure] : cases) {
        m_server.AnswerForever(target, piece, contentLength);
        // Without this, AwaitReport would find the previous case's 6.2 in the old journal and
        // return before the new client had downloaded anything.
        std::filesystem::remove(m_journal.File());
        client = Start(Online());
        ASSERT_TRUE(AwaitReport(report)) << failure;
        // Allows 64 MiB above the baseline. An endless body that was collected in memory, or a
        // buffer reserved for the announced 2^40 bytes, would go far beyond it.
        EXPECT_LT(client->PeakMemory(), ownPeak + (64 << 20)) << failure;
        client->Signal(SIGTERM);
        const auto result = client->Wait();
        EXPECT_THAT(result.log, HasSubstr(failure));
        EXPECT_THAT(result.lines, ElementsAre());
        m_server.AnswerForever(target, "");
    }
    EXPECT_THAT(Play().lines, ElementsAre("old stale 0"));
}

TEST_F(StartupThread, AKillInTheMiddleLeavesTheOldSetAndTheNextStartFinishesTheNew) {
    PublishUpdate();
    m_server.AnswerWith(BundleTarget(), std::nullopt);
    const auto client = Start(Online());
    // The bundle is left without an answer, so the update cannot complete. Once the text has its
    // final name, the kill falls between a finished file and an unfinished one.
    ASSERT_TRUE(Await([&] { return IsFile(m_data / "updates/files" / Sha256("fresh")); }));
    client->Signal(SIGKILL);
    client->Wait();
    // Lists the directory anew at each call, since the drafts are counted before and after a
    // restart.
    const auto drafts = [&] {
        std::vector<Path> found;
        for (const auto& file : std::filesystem::directory_iterator(m_data / "updates/files")) {
            if (file.path().extension() == ".download") found.push_back(file.path());
        }
        return found;
    };
    ASSERT_EQ(drafts().size(), 1u);
    // Even an offline start removes the abandoned draft, while the finished text stays.
    EXPECT_THAT(Play().lines, ElementsAre("old stale 0"));
    EXPECT_THAT(drafts(), ElementsAre());

    m_server.Answer(BundleTarget(), {});
    EXPECT_THAT(Play(Online()).lines, ElementsAre("new fresh 7"));
    // One request over both online starts: the text finished before the kill is used and not
    // fetched again.
    EXPECT_EQ(m_server.Requests("/files/Android/" + Sha256("fresh") + ".gz").size(), 1);
}

TEST_F(StartupThread, AForcedUpdateLeadsToTheStoreAndNoScriptRuns) {
    m_server.AnswerWith("CSCheckVersion",
                        R"({"name":"SCCheckVersion","code":0,"forceUpdate":true,"appUrl":"http://127.0.0.1/store"})");
    // No script runs yet to tap the button, so a clip presses it as soon as the dialog is up.
    const std::string dialog = "Assets/Brannock/Res/UI/Startup/DialogForm.prefab";
    // The real dialog is copied to another path first, because the overlay then replaces it with a
    // prefab that takes the copy as its template and adds the animation.
    m_overlay.Write("Assets/Dialog.prefab", ReadFile(app::BuiltSample() / dialog));
    m_overlay.Write(dialog,
                    R"({"template": "Assets/Dialog.prefab", "components": {"Animation": {"playAutomatically": true,
        "clips": {"Press": {"length": 0.1, "events": [{"time": 0.1, "function": "OnConfirmButtonClick"}]}}}}})");
    Script("", "print('ran');");
    const auto result = Play(Online());
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.lines, ElementsAre());
    EXPECT_EQ(Reports(), "0 1 2 3 3.4");
    EXPECT_THAT(m_journal.Calls(), testing::Contains(HasSubstr("http://127.0.0.1/store")));
}

TEST_F(StartupThread, AReloginEntersAgainAndAKickOffClosesTheGameSocket) {
    // The promises for both events are made before BackLoginPro is called, and the one for the
    // form before 'ready' is printed, so no event can pass unheard.
    Script(R"(
        const isUp = () => native.TSNetworkExtension.CheckConnectionStatus(0);
        await until(isUp);
        const relogin = event(63000), entered = event(60020);
        native.PublicTools.Instance.BackLoginPro(false);
        await relogin;
        await entered;
        await until(isUp);
        const form = event(60014);
        print('ready');
        print(await form);
        await until(() => !isUp());)");
    const auto client = Start(Online());
    // The kick-off is pushed only after "ready", when the socket is up again and the script is
    // listening for the form.
    ASSERT_TRUE(client->WaitForLine("ready"));
    m_server.Push(dev_server::Service::Game, R"({"name":"SCWsKickOffClient","code":0})");
    const auto result = client->Wait();
    EXPECT_THAT(result.lines, ElementsAre("ready", "UIAccountConfirm")) << result.log;
    const std::vector<std::string> reports = m_journal.LaunchReports();
    // A relogin enters the game a second time, hence two reports of step 10, but does not repeat
    // step 8.
    EXPECT_EQ(std::ranges::count(reports, "8"), 1);
    EXPECT_EQ(std::ranges::count(reports, "10"), 2);
}

}  // namespace
}  // namespace brannock
