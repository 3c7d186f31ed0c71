/*
 * Runs ResourceUpdater against a local DevServer and checks which assets are in use after updates,
 * failures and restarts. An update publishes a package, fetches its version list by the stamp,
 * counts with CheckResources what differs and downloads that with UpdateResources. Each Restart
 * makes a new updater over the same data folder, so it knows only what the earlier one left on
 * disk. InUse sums up the result, as in "v1 a1 b1 0", where "0" is the built-in content.
 */
#include "base/codec.h"
#include "core/startup/version_info.h"
#include "dev_server/dev_server.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "framework/updates/resource_updater.h"
#include "support/engine_test.h"

namespace brannock::framework {
namespace {

using dev_server::Files;
using testing::HasSubstr;

class UpdaterThreadTest : public EngineTest {
protected:
    void SetUp() override {
        m_bus = engine::SceneObject::Create("Bus")->AddComponent<EventComponent>();
        for (const char* name : {"Assets/a", "Assets/b", "Assets/c"}) m_resources.Write(name, "0");
        Restart();
    }

    void Restart(int builtInVersion = 0) {
        // Overrides belong to engine::Assets and not to the updater, so without this the files of
        // an earlier updater would still be served.
        engine::Assets::SetOverrides({});
        m_updater = MakeRef<ResourceUpdater>(m_data / "updates", builtInVersion);
        m_updater->updatePrefixUri = core::UpdatePrefix(m_server.FilesUrl());
    }
    // What an offline start would run.
    std::string AfterRestart(int builtInVersion = 0) {
        Restart(builtInVersion);
        m_updater->Store().Mount();
        return InUse();
    }
    std::string InUse() const {
        using engine::Assets::Read;
        return fmt::format("v{} {} {} {}", m_updater->Store().Version(), Read("Assets/a"), Read("Assets/b"),
                           Read("Assets/c"));
    }

    VersionListStamp Publish(const Files& files, int version) {
        const auto package = dev_server::PackUpdate(files, version);
        m_server.Publish(package);
        // The stamp comes from the package's own version file, so unless a test alters it, it
        // matches the published list.
        return FromJson<core::VersionInfo>(Json::Parse(package.at("AndroidVersion.txt"))).list;
    }
    // These give the reason of the failure, or "".
    std::string Await(auto&& start) {
        // Success arrives as a null failure and is stored as "", so an outcome without a value
        // means only that the callback has not run yet.
        OptionalText outcome;
        start([&](const OptionalText& failure) { outcome = failure.value_or(""); });
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
        return *outcome;
    }
    std::string FetchList(const VersionListStamp& stamp) {
        return Await([&](auto done) { m_updater->UpdateVersionList(stamp, done); });
    }
    std::string Update(const Files& files, int version) {
        Restart();
        EXPECT_EQ(FetchList(Publish(files, version)), "");
        // When nothing differs there is no download to wait for, and the update counts as a
        // success.
        if (m_updater->CheckResources().count == 0) return "";
        return Await([&](auto done) { m_updater->UpdateResources(done); });
    }

    // Files are named by the hash of their contents, on the server and on disk, so assets with
    // equal contents share one name.
    static std::string TargetOf(std::string_view contents) { return "/files/Android/" + Sha256(contents) + ".gz"; }
    Path StoredFile(std::string_view contents) const { return m_data / "updates/files" / Sha256(contents); }

    dev_server::DevServer m_server;
    Ref<EventComponent> m_bus;
    Ref<ResourceUpdater> m_updater;
};

TEST_F(UpdaterThreadTest, FetchesOnlyWhatDiffersAndDropsWhatIsNoLongerListed) {
    EXPECT_EQ(Update({{"Assets/a", "a1"}, {"Assets/b", "b1"}, {"Assets/c", "0"}}, 1), "");
    EXPECT_EQ(InUse(), "v1 a1 b1 0");
    EXPECT_FALSE(m_updater->NeedsVersionList(1));
    // The second list keeps a, drops b and changes c: b falls back to "0", and a1 is not requested
    // again.
    EXPECT_EQ(Update({{"Assets/a", "a1"}, {"Assets/c", "c2"}}, 2), "");
    EXPECT_EQ(AfterRestart(), "v2 a1 0 c2");
    EXPECT_EQ(m_server.Requests(TargetOf("a1")).size(), 1);
    // The first list gave c the contents it already had built in, so there was nothing to fetch.
    EXPECT_EQ(m_server.Requests(TargetOf("0")).size(), 0);
    EXPECT_FALSE(IsFile(StoredFile("b1")));

    EXPECT_EQ(Update({{"Assets/b", "a1"}}, 3), "");
    EXPECT_EQ(InUse(), "v3 0 a1 0");
}

TEST_F(UpdaterThreadTest, ABadDownloadIsTriedAgainAndLeavesTheOldSetWhole) {
    ASSERT_EQ(Update({{"Assets/a", "a1"}, {"Assets/b", "b1"}}, 1), "");
    const Files next{{"Assets/a", "a2"}, {"Assets/b", "b2"}};
    size_t requests = 0;
    // An intact archive of the wrong contents, a truncated archive, and bytes of the right length
    // that are no archive.
    for (const std::string& body : {Gzip("b3"), Gzip("b2").substr(0, 12), std::string(Gzip("b2").size(), 'x')}) {
        m_server.AnswerWith(TargetOf("b2"), body);
        EXPECT_THAT(Update(next, 2), HasSubstr("Assets/b"));
        // The server's count runs on over the rounds, so the expected total grows by one first try
        // and kRetries more each time.
        EXPECT_EQ(m_server.Requests(TargetOf("b2")).size(), requests += 1 + ResourceUpdater::kRetries);
        EXPECT_EQ(AfterRestart(), "v1 a1 b1 0");
    }

    // The counter lives in the lambda: the first request gets "cut" and later ones the real file,
    // so a retry within the same update succeeds.
    m_server.Answer(TargetOf("b2"), [tries = 0](const Json&) mutable { return tries++ ? Gzip("b2") : "cut"; });
    EXPECT_EQ(Update(next, 2), "");
    EXPECT_EQ(InUse(), "v2 a2 b2 0");
}

TEST_F(UpdaterThreadTest, AFailedWriteLeavesTheOldSetWhole) {
    ASSERT_EQ(Update({{"Assets/a", "a1"}}, 1), "");
    // A folder stands where a download would be put, or where the record's draft would be written.
    for (const Path& obstacle : {StoredFile("b2"), m_data / "updates/installed.json.writing"}) {
        WriteFile(obstacle / "obstacle", "");
        EXPECT_THAT(Update({{"Assets/a", "a2"}, {"Assets/b", "b2"}}, 2), HasSubstr("Cannot write"));
        EXPECT_EQ(AfterRestart(), "v1 a1 0 0");
        // Cleared so that the next round fails on its own obstacle.
        remove_all(obstacle);
    }
}

TEST_F(UpdaterThreadTest, AnInstalledSetThatIsDamagedOrOutdatedIsSetAsideWhole) {
    const Files files{{"Assets/a", "a1"}, {"Assets/b", "b1"}};
    ASSERT_EQ(Update(files, 1), "");
    // The built-in version 5 is newer than the installed 1, so the installed files give way.
    EXPECT_EQ(AfterRestart(5), "v5 0 0 0");
    // The new contents are as long as the old, so the size alone would not show the damage.
    WriteFile(StoredFile("b1"), "b9");
    EXPECT_EQ(AfterRestart(), "v0 0 0 0");
    EXPECT_EQ(Update(files, 1), "");
    EXPECT_EQ(InUse(), "v1 a1 b1 0");
}

TEST_F(UpdaterThreadTest, AListIsRefusedUnlessItIsTheAnnouncedOneAndStaysInsideTheFolder) {
    // These leave by climbing at once, by an absolute path, and by climbing out from inside a
    // folder.
    for (const char* name : {"../prefs.db", "/etc/passwd", "Assets/../../x"}) {
        EXPECT_THAT(FetchList(Publish({{name, "x"}}, 1)), HasSubstr("leaves the resource folder"));
    }
    using Stamp = VersionListStamp;
    for (int Stamp::*member :
         {&Stamp::length, &Stamp::hashCode, &Stamp::compressedLength, &Stamp::compressedHashCode}) {
        Stamp stamp = Publish({{"Assets/a", "a1"}}, 1);
        // Flipping the lowest bit always changes the value, and only one member per round, so each
        // of the four is shown to be checked.
        stamp.*member ^= 1;
        EXPECT_NE(FetchList(stamp), "");
    }
    EXPECT_EQ(m_updater->CheckResources().count, 0);
    EXPECT_EQ(InUse(), "v0 0 0 0");
    // The name is an ordinary one here; the climbing path is in the entry's last field, which is
    // checked as well.
    EXPECT_EQ(ErrorOf([] { Validate({1, {{"Assets/a", 1, 1, "../../prefs.db"}}}); }), ErrorKind::Format);
}

}  // namespace
}  // namespace brannock::framework
