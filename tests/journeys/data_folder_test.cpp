// The data folder serves one client at a time, and what a start writes there is whole whoever else starts.
#include <csignal>

#include <pwd.h>
#include <sys/stat.h>

#include "app/options.h"
#include "base/collections.h"
#include "base/text.h"
#include "data/config/config_data_component.h"
#include "support/journey.h"

namespace brannock {
namespace {

using testing::HasSubstr;

constexpr const char* kRunning = "print('running'); await until(() => false);";

// What a start that cannot use the folder leaves in the log: its one line.
void ExpectTheFolderRefused(const ClientProcess::Result& result, const Path& folder) {
    EXPECT_EQ(result.status, 2) << result.log;
    EXPECT_EQ(result.log, "brannock: Another client uses the data folder '" + folder.string() + "'.\n");
}

std::vector<std::string> Drafts(const Path& folder) {
    std::vector<std::string> drafts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".writing") drafts.push_back(entry.path().filename());
    }
    return drafts;
}

class DataFolder : public Journey {};

TEST_F(DataFolder, ASecondClientOnItEndsWithOneLineAndTheFirstGoesOn) {
    Script("native.Prefs.SetInt('kept', 5); native.Prefs.Save(); " + std::string(kRunning));
    const auto first = Start({"--real-time"});
    ASSERT_TRUE(first->WaitForLine("running"));

    Script("print('second');");
    const auto second = Play();
    ExpectTheFolderRefused(second, m_data.Root());
    EXPECT_TRUE(second.lines.empty());

    first->Signal(SIGTERM);
    const auto ended = first->Wait();
    EXPECT_EQ(ended.status, 0) << ended.log;
    EXPECT_THAT(Lines("print(native.Prefs.GetInt('kept'));"), testing::ElementsAre("5"));
}

// Once, starts at the same moment wrote the copy of the database together, and one of them read it half-written.
TEST_F(DataFolder, ManyStartsAtOnceLeaveOneClientRunningAndEndTheOthersWithTheirLine) {
    constexpr int kStarts = 8;
    Script(kRunning);
    std::vector<std::unique_ptr<ClientProcess>> clients;
    for (int i = 0; i < kStarts; ++i) clients.push_back(Start({"--real-time"}));

    std::vector<ClientProcess*> running;
    for (const auto& client : clients) {
        if (client->NextLine() == "running") {
            running.push_back(client.get());
        } else {
            ExpectTheFolderRefused(client->Wait(), m_data.Root());
        }
    }
    ASSERT_EQ(running.size(), 1);
    running[0]->Signal(SIGTERM);
    EXPECT_EQ(running[0]->Wait().status, 0);
    EXPECT_THAT(Drafts(m_data.Root()), testing::IsEmpty());
}

// Ten kills during first starts once left three to seven copies of the database beside it, a draft each.
TEST_F(DataFolder, TheNextClientRemovesTheDraftsOfKilledOnesAndNothingElse) {
    const struct {
        const char* file;
        bool isDraft;
    } cases[] = {{"ConfData.bytes.4194303-1.writing", true},
                 {"prefs.json.7-12.writing", true},
                 {"updates/files/0a1b.4194303-3.download", true},
                 {"scripts/notes/day.txt.31-2.writing", true},
                 {"notes.writing", false},
                 {"day.txt.31-x.writing", false},
                 {"updates/files/0a1b.download", false},
                 {"photo.31-2.png", false},
                 {".31-2.writing", false}};
    for (const auto& [file, isDraft] : cases) m_data.Write(file, "left");

    Script("print('running');");
    const auto result = Play();
    EXPECT_THAT(result.lines, testing::ElementsAre("running")) << result.log;
    for (const auto& [file, isDraft] : cases) EXPECT_EQ(IsFile(m_data / file), !isDraft) << file;
}

// A user id that the account database does not know.
uid_t UnknownUser() {
    uid_t user = 54321;
    while (getpwuid(user)) ++user;
    return user;
}

// Run in a user namespace of their own, as a user of the account database or as one that it does not know, and
// without HOME, as services and system jobs may start a program.
TEST_F(DataFolder, WithoutHomeOrDataHomeTheAccountDatabaseGivesTheHomeOrTheRunEnds) {
    if (ClientProcess({"--user", "--map-root-user", "true"}, "unshare").Wait().status != 0)
        GTEST_SKIP() << "There are no user namespaces here.";
    const TempFolder home, dataHome;
    const std::string rootHome = getpwuid(0)->pw_dir, stranger = "--map-user=" + std::to_string(UnknownUser());
    const std::string noHome =
        "There is no home folder for the data folder: HOME and XDG_DATA_HOME are unset, and "
        "user " +
        std::to_string(UnknownUser()) +
        " has no home in the account database. "
        "Give the data folder with --data.";
    const struct {
        const char* name;
        std::vector<std::string> before;  // What runs the client, in its namespace.
        std::optional<Path> data;
        OptionalText line;  // The one line of a run that ends at once.
    } cases[] = {
        {"an account's home",
         {"--user", "--map-root-user", "--mount", "sh", "-c",
          R"(mount --bind "$0" "$1" && shift && exec env -u HOME -u XDG_DATA_HOME "$@")", home.Root(), rootHome},
         home / ".local/share/brannock"},
        {"no account", {"--user", stranger, "env", "-u", "HOME", "-u", "XDG_DATA_HOME"}, std::nullopt, noHome},
        {"no account and a data home",
         {"--user", stranger, "env", "-u", "HOME", "XDG_DATA_HOME=" + dataHome.Root().string()},
         dataHome / "brannock"},
        {"no account and a data folder",
         {"--user", stranger, "env", "-u", "HOME", "-u", "XDG_DATA_HOME"},
         m_data.Root()},
    };
    Script("print('running');");
    for (const auto& [name, before, data, line] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> arguments = before;
        arguments.insert(arguments.end(), {ClientProcess::Executable(), "--overlay", m_overlay.Root(), "--headless",
                                           "--network", "none", "--fixed-step", "0.02", "--frames", "20000"});
        if (data == m_data.Root()) arguments.insert(arguments.end(), {"--data", m_data.Root()});
        const auto result = ClientProcess(arguments, "unshare").Wait();
        if (line) {
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(result.log, "brannock: " + *line + "\n");
            continue;
        }
        EXPECT_THAT(result.lines, testing::ElementsAre("running")) << result.log;
        EXPECT_TRUE(IsFile(*data / "prefs.db"));
    }
}

TEST_F(DataFolder, TheDatabaseIsCopiedOnlyWhenTheCopyInPlaceDiffers) {
    const std::string database = ReadFile(app::BuiltSample() / data::ConfigDataComponent::CONFIG_DATABASE_PATH);
    std::string sameSize = database;
    sameSize[sameSize.size() / 2] ^= 1;
    const struct {
        const char* name;
        std::optional<std::string> inPlace;
        bool isKept;
    } cases[] = {{"none", std::nullopt, false},
                 {"the same", database, true},
                 {"as long, one bit apart", sameSize, false},
                 {"cut short", database.substr(0, database.size() / 2), false}};
    for (const auto& [name, inPlace, isKept] : cases) {
        SCOPED_TRACE(name);
        const TempFolder data;
        const Path copy = data / "ConfData.bytes";
        if (inPlace) data.Write("ConfData.bytes", *inPlace);
        struct stat before {};
        stat(copy.c_str(), &before);

        Script("print(native.TSConfigExtension.GetDataTableAll('ConfGoods').Count > 0);");
        const auto result = Play({"--data", data.Root()});
        EXPECT_THAT(result.lines, testing::ElementsAre("true")) << result.log;
        EXPECT_TRUE(ReadFile(copy) == database);
        struct stat after {};
        stat(copy.c_str(), &after);
        EXPECT_EQ(after.st_ino == before.st_ino, isKept);
        EXPECT_THAT(Drafts(data.Root()), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace brannock
