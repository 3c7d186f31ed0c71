// Damage within the data that the start reads, below the level of whole files: rows of the configuration database,
// the parts of a save, the sandbox's settings and a dictionary. Each costs only what it touches and is named in the
// log, or the start ends with one line, last, and status 2.
#include <sqlite3.h>

#include "app/options.h"
#include "base/collections.h"
#include "base/number.h"
#include "base/text.h"
#include "engine/prefs/prefs.h"
#include "support/journey.h"

namespace brannock {
namespace {

namespace Prefs = engine::Prefs;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kDatabase = "Assets/Brannock/Res/TableData/ConfData.bytes";

void ExpectToEndWithOneLine(const ClientProcess::Result& result, const std::string& named) {
    EXPECT_EQ(result.status, 2) << result.log;
    const auto lines = Split(result.log, '\n');
    const auto isEnding = [](const std::string& line) {
        return line.starts_with("brannock: ") || line.starts_with("[error] brannock: ");
    };
    EXPECT_EQ(std::ranges::count_if(lines, isEnding), 1) << result.log;
    // The last line written; what follows it continues its message.
    const auto last =
        std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return line.starts_with("["); });
    ASSERT_NE(last, lines.rend()) << result.log;
    EXPECT_TRUE(isEnding(*last)) << result.log;
    EXPECT_THAT(*last, HasSubstr(named)) << result.log;
}

std::vector<std::string> DamagedCopies(const Path& folder) {
    std::vector<std::string> copies;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (Contains(file.path().filename().string(), ".damaged-")) copies.push_back(ReadFile(file.path()));
    }
    return copies;
}

class DamagedData : public Journey {
protected:
    DamagedData() { Script("print('main');"); }
};

// Runs statements on a copy of the sample's database in the overlay.
void Amend(const Path& database, const std::string& sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
    char* failure = nullptr;
    const int status = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &failure);
    EXPECT_EQ(status, SQLITE_OK) << (failure ? failure : "");
    sqlite3_free(failure);
    sqlite3_close(connection);
}

// A copy of the sample's database in the overlay, amended.
void DamageDatabase(const Path& overlay, const std::string& sql) {
    const Path database = overlay / kDatabase;
    std::filesystem::create_directories(database.parent_path());
    std::filesystem::copy_file(app::BuiltSample() / kDatabase, database,
                               std::filesystem::copy_options::overwrite_existing);
    Amend(database, sql);
}

TEST_F(DamagedData, ADamagedTableCostsItsRowsOrEndsTheStartWhenTheStartNeedsThem) {
    // The first area, and a new player's first task, are what the start cannot do without.
    const struct {
        const char* damage;
        std::string sql;
        bool isEnding;
        // When the run ends, what its line names; else a line of the log, if any, as the game plays on.
        std::string named;
    } cases[] = {
        {"a missing table of tasks", "DROP TABLE ConfTask", true, "ConfTask"},
        {"a missing table of areas", "DROP TABLE ConfArea", true, "ConfArea"},
        {"the first area's scene in a wrong encoding",
         "UPDATE ConfArea SET sceneName = CAST(x'ff41c3' AS TEXT) WHERE id = 0", true,
         "cannot be loaded: The resource 'Assets/"},
        {"the first task's name in a wrong encoding",
         "UPDATE ConfTask SET TaskName = CAST(x'ff41c3' AS TEXT) WHERE id = 29999", false, ""},
        {"a null id", "UPDATE ConfMapObj SET id = NULL WHERE rowid = (SELECT min(rowid) FROM ConfMapObj)", false,
         "ConfMapObj.*第1行"},
        {"an infinite id", "UPDATE ConfArea SET id = 9e999 WHERE id = 100", false, "ConfArea.*第3行"},
        {"infinities in number columns", "UPDATE ConfRole SET Sex = 9e999; UPDATE ConfMapObj SET AreaID = -9e999",
         false, "ConfRole.*id:"},
        // A NaN is stored as null.
        {"NaN in number columns", "UPDATE ConfRole SET Sex = 0.0 / 0.0", false, "ConfRole.*id:"},
        {"texts in a wrong encoding", "UPDATE ConfRole SET Name = CAST(x'ff41c3' AS TEXT)", false, ""},
    };
    for (const auto& [damage, sql, isEnding, named] : cases) {
        SCOPED_TRACE(damage);
        const TempFolder data;
        DamageDatabase(m_overlay.Root(), sql);
        const auto result = Play({"--data", data.Root(), "--frames", "1500"});
        if (isEnding) {
            ExpectToEndWithOneLine(result, named);
        } else {
            EXPECT_THAT(result.lines, ElementsAre("main")) << result.log;
            if (!named.empty()) {
                EXPECT_THAT(result.log, ContainsRegex(named));
            }
        }
    }
}

// Only a new player begins at the first task: one who has played on has the tasks of the save.
TEST_F(DamagedData, AReturningPlayerStartsWithoutTheFirstTask) {
    ASSERT_THAT(Play().lines, ElementsAre("main"));
    DamageDatabase(m_overlay.Root(), "DELETE FROM ConfTask WHERE id = 29999");
    const auto returning = Play({"--frames", "1500"});
    EXPECT_THAT(returning.lines, ElementsAre("main")) << returning.log;
    const TempFolder data;
    ExpectToEndWithOneLine(Play({"--data", data.Root(), "--frames", "1500"}), "ConfTask");
}

// The save of a player, as a start leaves it: one who has never logged in (user 0), or one who has, whose account the
// store then names and whose save is under the account's id.
void Seed(const Path& folder, int uid) {
    if (uid == 0) return;
    const Store store(folder);
    const std::string account = Prefs::GetString("StorageAccountInfo");
    ASSERT_THAT(account, HasSubstr(R"("m_Uid":0)"));
    Prefs::SetString("StorageAccountInfo", ReplaceAll(account, R"("m_Uid":0)", R"("m_Uid":)" + ToText(uid)));
    Prefs::SetString(ToText(uid), Prefs::GetString("0"));
    Prefs::DeleteKey("0");
    Prefs::Save();
}

TEST_F(DamagedData, WhatASaveRowHoldsThatCannotBeReadIsKeptAsideOnceAndNamedAndTheRestPlays) {
    const std::string prelude = R"(
        const user = client.LocalStorage.GetStorageByStorageKey('StorageUserInfo');
        const map = client.LocalStorage.GetStorageByStorageKey('StorageMapInfo');
        const player = native.TSDataExtensions.UserInfo();
        const report = () => print(user.Level, user.NickName, player.Coins);)";
    TempFolder seed;
    const auto seeded =
        Lines(prelude + "report(); user.Level = 17; user.NickName = 'Wren'; map.IsMapObjSplitSync = true; report();",
              {"--data", seed.Root()});
    ASSERT_EQ(seeded.size(), 2u);
    // A new player's, and so the save's.
    const std::string coins = Split(seeded[0], ' ').back();
    ASSERT_NE(coins, "0");
    ASSERT_THAT(seeded, ElementsAre("1 null " + coins, "17 Wren " + coins));
    std::string saved;
    {
        const Store store(seed.Root());
        saved = Prefs::GetString("0");
    }
    ASSERT_THAT(saved, HasSubstr(R"("m_Level":17)"));
    ASSERT_THAT(saved, HasSubstr("StorageVersion:{"));
    ASSERT_THAT(saved, HasSubstr("StorageMapInfo:{"));
    const std::string brokenUser = ReplaceAll(saved, R"("m_Level":17)", R"("m_Level":17,)");

    const struct {
        const char* damage;
        std::string row;
        // What the player then finds: level, name and coins, where "stored" stands for the coins of the save and "new"
        // for a new player's, which only a player who never logged in gets: an account's cloud save is to come.
        // "set up" is a new player's record in a save that is otherwise kept, where the player record was lost.
        std::string found;
        const char* named;
        // Whether an account's version counters start from zero, so that at the login the cloud save wins or is
        // offered: where a module or a field was lost, not for a part without a module name. Before the first login
        // there is no cloud save, and zero would make a new player of one whose save exists: the repair counts,
        // unless nothing of the save could be read.
        bool zeroed;
    } cases[] = {
        {"a row that is no list of modules", R"([["wrong", "kind"]])", "1 null new", "save of user", true},
        {"a row that is one JSON object", R"({"m_Level":17})", "1 null new", "save of user", true},
        {"a part of the row without a module name", saved + "garbage;", "17 Wren stored", "save of user", false},
        {"a module that does not parse", brokenUser, "1 null set up", "StorageUserInfo starts afresh", true},
        {"a row whose only module does not parse", R"(StorageUserInfo:{"m_Level":17,};)", "1 null new",
         "StorageUserInfo starts afresh", true},
        {"a field of a module that does not parse", ReplaceAll(saved, R"("m_NickName":"Wren")", R"("m_NickName":[7])"),
         "17 null stored", "m_NickName of StorageUserInfo", true},
        {"a module whose only field does not parse",
         R"(StorageUserInfo:{"m_NickName":[7]};)" + saved.substr(saved.find("StorageAccountInfo:")), "1 null set up",
         "StorageUserInfo starts afresh", true},
        // The line shows the part's first bytes, never more, and never half a character.
        {"a part of the row without a module name and no text", saved + std::string(100, '\x80') + ";",
         "17 Wren stored", "the first \"…\"", false},
        {"two modules that do not parse", ReplaceAll(brokenUser, "StorageVersion:{", "StorageVersion:{,"),
         "1 null set up", "StorageVersion starts afresh", true},
        {"a module that does not parse and a part without a module name", brokenUser + "garbage;", "1 null set up",
         "StorageUserInfo starts afresh", true},
        // Lost counters, or a lost module other than the player's, make no new player of one who has played.
        {"the version record alone does not parse", ReplaceAll(saved, "StorageVersion:{", "StorageVersion:{,"),
         "17 Wren stored", "StorageVersion starts afresh", true},
        {"a module other than the player's does not parse", ReplaceAll(saved, "StorageMapInfo:{", "StorageMapInfo:{,"),
         "17 Wren stored", "StorageMapInfo starts afresh", true},
    };
    for (const int uid : {0, 42}) {
        for (const auto& [damage, row, found, named, zeroed] : cases) {
            SCOPED_TRACE(fmt::format("{} of user {}", damage, uid));
            const TempFolder data;
            std::filesystem::copy(seed.Root(), data.Root(), std::filesystem::copy_options::recursive);
            Seed(data.Root(), uid);
            {
                const Store store(data.Root());
                Prefs::SetString(ToText(uid), row);
                Prefs::Save();
            }
            Script(prelude + "report(); print(client.LocalStorage.LocalLastSavedVersion > 0);");
            const auto result = Play({"--data", data.Root()});
            const std::string finds =
                ReplaceAll(ReplaceAll(ReplaceAll(found, "stored", coins), "new", uid == 0 ? coins : std::string("0")),
                           "set up", uid == 0 ? coins : std::string("0"));
            EXPECT_THAT(result.lines, ElementsAre(finds, testing::_)) << result.log;
            EXPECT_THAT(result.log, HasSubstr(named));
            EXPECT_THAT(DamagedCopies(data.Root()), ElementsAre(row));
            // A new player's counters are those of a fresh install.
            const bool isNewPlayer = uid == 0 && found.ends_with("new");
            if (!isNewPlayer) {
                EXPECT_EQ(result.lines.back(), zeroed && uid != 0 ? "false" : "true");
            }
            // The repaired save is in the store: the next start finds no damage, keeps nothing again, and the player
            // finds the same.
            const auto next = Play({"--data", data.Root()});
            EXPECT_THAT(next.lines, ElementsAre(finds, testing::_)) << next.log;
            EXPECT_THAT(next.log, testing::Not(HasSubstr("is kept as")));
            EXPECT_THAT(DamagedCopies(data.Root()), ElementsAre(row));
        }
    }
}

// The set-up of a lost player record is made once, whether the rest of the save makes a returning player or a new
// one: a later set-up of the user data in the same run, once the player has played, keeps what was played since.
TEST_F(DamagedData, APlayerRecordLostAsAWholeIsSetUpOnceInARun) {
    const std::string prelude = R"(
        const user = client.LocalStorage.GetStorageByStorageKey('StorageUserInfo');
        const report = () => print(user.Level, native.TSDataExtensions.UserInfo().Coins);)";
    const TempFolder seed;
    const auto seeded = Lines(prelude + "report(); user.Level = 17; report();", {"--data", seed.Root()});
    ASSERT_EQ(seeded.size(), 2u);
    const std::string coins = Split(seeded[0], ' ').back();
    std::string saved;
    {
        const Store store(seed.Root());
        saved = Prefs::GetString("0");
    }
    const struct {
        const char* damage;
        std::string row;
    } cases[] = {
        {"the player record among modules that read", ReplaceAll(saved, R"("m_Level":17)", R"("m_Level":17,)")},
        {"the player record alone, so a new player", R"(StorageUserInfo:{"m_Level":17,};)"},
    };
    for (const auto& [damage, row] : cases) {
        SCOPED_TRACE(damage);
        const TempFolder data;
        std::filesystem::copy(seed.Root(), data.Root(), std::filesystem::copy_options::recursive);
        {
            const Store store(data.Root());
            Prefs::SetString("0", row);
            Prefs::Save();
        }
        Script(prelude + "report(); user.Level = 5; client.User.InitializeUserData(false); report();");
        const auto result = Play({"--data", data.Root()});
        EXPECT_THAT(result.lines, ElementsAre("1 " + coins, "5 " + coins)) << result.log;
    }
}

TEST_F(DamagedData, ADamagedSandboxSettingsFileKeepsItsDefaults) {
    for (const std::string settings : {R"({"refuse": ["store.init")", "\xff\xfe", R"([["wrong", "kind"]])",
                                       R"({"refuse": 7})", R"({"hardware": {"cores": "many"}})"}) {
        SCOPED_TRACE(settings);
        m_overlay.Write("Settings/Sandbox.json", settings);
        const auto result = Play({"--frames", "1500"});
        EXPECT_THAT(result.lines, ElementsAre("main")) << result.log;
        EXPECT_THAT(result.log, HasSubstr("Settings/Sandbox.json"));
    }
}

TEST_F(DamagedData, ADamagedDictionaryIsNamed) {
    const std::string scene = "Assets/Brannock/Scenes/Launch.scene", component = R"("BuiltinDataComponent": {)";
    std::string launch = ReadFile(app::BuiltSample() / scene);
    launch.insert(launch.find(component) + component.size(),
                  R"("m_DefaultDictionaryTextAsset": "Assets/Test/Strings.xml",)");
    m_overlay.Write(scene, launch);
    for (const std::string dictionary :
         {"<Dictionaries><Dictionary Language=", "\x89PNG\r\n\x1a\n",
          R"(<Dictionaries><Dictionary><String Key="Play"/></Dictionary></Dictionaries>)"}) {
        SCOPED_TRACE(dictionary);
        m_overlay.Write("Assets/Test/Strings.xml", dictionary);
        const auto result = Play({"--frames", "1500"});
        EXPECT_THAT(result.lines, ElementsAre("main")) << result.log;
        EXPECT_THAT(result.log, HasSubstr("The dictionary 'Strings'"));
    }
}

}  // namespace
}  // namespace brannock
