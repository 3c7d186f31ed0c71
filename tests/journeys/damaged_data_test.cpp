// Damage within the data that the start reads, below the level of whole files: rows of the configuration database,
// the parts of a save, the sandbox's settings and a dictionary. Each costs only what it touches and is named in the
// log, or the start ends with one line, last, and status 2.
#include <sqlite3.h>

#include "app/options.h"
#include "base/collections.h"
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

TEST_F(DamagedData, ADamagedTableCostsItsRowsOrEndsTheStartWhenTheStartNeedsThem) {
    // The first area, and a new player's first task, are what the start cannot do without.
    const struct {
        const char* damage;
        std::string sql;
        // A line of the log when the game plays on; empty when the run is to end naming the table.
        std::string named;
        const char* table;
    } cases[] = {
        {"a missing table of tasks", "DROP TABLE ConfTask", "", "ConfTask"},
        {"a missing table of areas", "DROP TABLE ConfArea", "", "ConfArea"},
        {"the first task's texts in a wrong encoding",
         "UPDATE ConfTask SET TaskName = CAST(x'ff41c3' AS TEXT) WHERE id = 29999", "", "ConfTask"},
        {"a null id", "UPDATE ConfMapObj SET id = NULL WHERE rowid = (SELECT min(rowid) FROM ConfMapObj)",
         "ConfMapObj.*第1行", "ConfMapObj"},
        {"an infinite id", "UPDATE ConfArea SET id = 9e999 WHERE id = 100", "ConfArea.*第3行", "ConfArea"},
        {"infinities in number columns", "UPDATE ConfRole SET Sex = 9e999; UPDATE ConfMapObj SET AreaID = -9e999",
         "ConfRole.*id:", "ConfRole"},
        // A NaN is stored as null.
        {"NaN in number columns", "UPDATE ConfRole SET Sex = 0.0 / 0.0", "ConfRole.*id:", "ConfRole"},
        {"texts in a wrong encoding", "UPDATE ConfRole SET Name = CAST(x'ff41c3' AS TEXT)", "ConfRole.*id:.*UTF-8",
         "ConfRole"},
    };
    for (const auto& [damage, sql, named, table] : cases) {
        SCOPED_TRACE(damage);
        const TempFolder data;
        const Path database = m_overlay / kDatabase;
        std::filesystem::create_directories(database.parent_path());
        std::filesystem::copy_file(app::BuiltSample() / kDatabase, database,
                                   std::filesystem::copy_options::overwrite_existing);
        Amend(database, sql);
        const auto result = Play({"--data", data.Root(), "--frames", "1500"});
        if (named.empty()) {
            ExpectToEndWithOneLine(result, table);
        } else {
            EXPECT_THAT(result.lines, ElementsAre("main")) << result.log;
            EXPECT_THAT(result.log, ContainsRegex(named));
        }
    }
}

// The store of a data folder, opened in this process while no client runs on it.
class Store {
public:
    explicit Store(const Path& folder) { Prefs::Open(folder / "prefs.db"); }
    ~Store() { Prefs::Open(m_elsewhere / "prefs.db"); }

private:
    TempFolder m_elsewhere;
};

TEST_F(DamagedData, WhatASaveRowHoldsThatCannotBeReadIsKeptAsideAndNamedAndTheRestPlays) {
    const std::string prelude = R"(
        const user = client.LocalStorage.GetStorageByStorageKey('StorageUserInfo');
        const report = () => print(user.Level, user.NickName);)";
    TempFolder seed;
    ASSERT_THAT(
        Lines(prelude + "report(); user.Level = 17; user.NickName = 'Wren'; report();", {"--data", seed.Root()}),
        ElementsAre("1 null", "17 Wren"));
    std::string saved;
    {
        const Store store(seed.Root());
        saved = Prefs::GetString("0");
    }
    ASSERT_THAT(saved, HasSubstr(R"("m_Level":17)"));

    const struct {
        const char* damage;
        std::string row;
        // What the player then finds.
        const char* found;
        const char* named;
    } cases[] = {
        {"a row that is no list of modules", R"([["wrong", "kind"]])", "1 null", "save of user 0"},
        {"a row that is one JSON object", R"({"m_Level":17})", "1 null", "save of user 0"},
        {"a part of the row that is no module's", saved + "garbage;", "17 Wren", "save of user 0"},
        {"a module that does not parse", ReplaceAll(saved, R"("m_Level":17)", R"("m_Level":17,)"), "1 null",
         "StorageUserInfo starts afresh"},
        {"a field of a module that does not parse", ReplaceAll(saved, R"("m_NickName":"Wren")", R"("m_NickName":[7])"),
         "17 null", "m_NickName of StorageUserInfo"},
    };
    for (const auto& [damage, row, found, named] : cases) {
        SCOPED_TRACE(damage);
        const TempFolder data;
        std::filesystem::copy(seed.Root(), data.Root(), std::filesystem::copy_options::recursive);
        {
            const Store store(data.Root());
            Prefs::SetString("0", row);
            Prefs::Save();
        }
        Script(prelude + "report();");
        const auto result = Play({"--data", data.Root()});
        EXPECT_THAT(result.lines, ElementsAre(found)) << result.log;
        EXPECT_THAT(result.log, HasSubstr(named));
        EXPECT_THAT(DamagedCopies(data.Root()), ElementsAre(row));
        // What was kept aside once is not kept again at the next start, and the player finds the same.
        EXPECT_THAT(Play({"--data", data.Root()}).lines, ElementsAre(found));
        EXPECT_THAT(DamagedCopies(data.Root()), ElementsAre(row));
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
