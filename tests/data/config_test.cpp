#include <malloc.h>

#include "base/reflection/type_registry.h"
#include "data/config/config_manager.h"
#include "data/config/script_tables.h"
#include "data/config/sqlite_database.h"
#include "script/environment.h"
#include "support/engine_test.h"
#include "support/tables.h"
#include "tools/tables/database_builder.h"

namespace brannock::data {
namespace {

using testing::ElementsAre;

DataRow Row(Cell cell) { return DataRow({7, std::move(cell)}); }

std::vector<int> Ids(const DataRowList& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->GetInt32(0));
    return ids;
}

TEST(DataRow, ConvertsBetweenNumbersAndTexts) {
    EXPECT_EQ(Row(" +12 ").GetInt32(1), 12);
    EXPECT_EQ(Row(2.5).GetInt32(1), 2);
    EXPECT_EQ(Row(3.5).GetInt64(1), 4);
    EXPECT_EQ(Row("1e2").GetFloat(1), 100);
    EXPECT_TRUE(Row("tRUE").GetBoolean(1) && Row(0.1).GetBoolean(1) && Row(int64_t{1} << 32).GetBoolean(1));
    EXPECT_EQ(Row(0.1).GetString(1), "0.1");
    EXPECT_EQ(Row({}).GetString(1), "");

    const std::pair<Cell, ErrorKind> refused[] = {{{}, ErrorKind::Cast},
                                                  {Bytes{1}, ErrorKind::Cast},
                                                  {"1.5", ErrorKind::Format},
                                                  {int64_t{1} << 31, ErrorKind::Overflow},
                                                  {2147483647.5, ErrorKind::Overflow}};
    for (const auto& [cell, kind] : refused) EXPECT_EQ(ErrorOf([&] { Row(cell).GetInt32(1); }), kind);
    EXPECT_EQ(Row(" -.5e1 ").GetDouble(1), -5);
    // A real beyond the type's range is an infinity or a zero, as the number it stands for.
    const float kHuge = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Row("1e39").GetFloat(1), kHuge);
    EXPECT_EQ(Row("-0.00012e43").GetFloat(1), -kHuge);
    EXPECT_EQ(Row("1e400").GetDouble(1), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Row("1e-50").GetFloat(1), 0);
    EXPECT_TRUE(std::signbit(Row("-1000e-400").GetDouble(1)));
    EXPECT_EQ(Row("1e39,2").GetFloatArray(1), (std::vector<float>{kHuge, 2}));
    for (const char* word : {"nan", " Inf", "-infinity"}) {
        EXPECT_EQ(ErrorOf([&] { Row(word).GetFloat(1); }), ErrorKind::Format) << word;
        EXPECT_EQ(ErrorOf([&] { Row(word).GetDouble(1); }), ErrorKind::Format) << word;
    }
    EXPECT_EQ(MessageOf([] { Row(1).GetInt32(2); }), "获取数据越界:2");
    EXPECT_EQ(ErrorOf([] { Row(1).GetString(-1); }), ErrorKind::IndexOutOfRange);
    // A text in another encoding is read as it stands: what shows it replaces what is not UTF-8.
    EXPECT_EQ(Row("\xff\x41\xc3").GetString(1), "\xff\x41\xc3");
}

TEST(DataRow, ListsKeepOneSlotForEachPiece) {
    const std::pair<Cell, std::vector<int>> cases[] = {{"1,x,3", {1, 3, 0}}, {"1, 2", {1, 2}}, {"1.5,2", {2, 0}},
                                                       {"4,", {4, 0}},       {"", {0}},        {5, {5}}};
    for (const auto& [cell, items] : cases) EXPECT_EQ(Row(cell).GetIntArray(1), items);
    EXPECT_THAT(Row("a,, b").GetStringArray(1), ElementsAre("a", "", " b"));
    EXPECT_EQ(Row("1,true").GetBooleanArray(1), (std::vector{true, false}));
    EXPECT_EQ(Row("nan,2,inf").GetFloatArray(1), (std::vector<float>{2, 0, 0}));
}

TEST(DataRow, DecodesPositionsAndPairs) {
    using namespace DataTypeUtility;
    EXPECT_EQ(GetVector3(Row(Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0, 0x3F}), 1), Vector3(1, 2, 0.5f));
    EXPECT_EQ(MessageOf([] { GetVector3(Row(Bytes(11)), 1); }), " 解析Vector3数据失败，源数据长度 != 12 ,rowID:7");

    using Named = PairStringBool;
    EXPECT_EQ(GetPair<Named>(Row("a:True"), 1, 61), (Named{"a", true}));
    // The untyped fields may be written; the typed getters convert what they hold.
    Named written{"a", true};
    written.Pair::Key = 7;
    written.Pair::Value = std::string("False");
    EXPECT_EQ(written.Key(), "7");
    EXPECT_FALSE(written.Value());
    EXPECT_EQ(MessageOf([] { GetPair<PairIntInt>(Row("3:4:5"), 1, 22); }), "数据：3:4:5不是一个有效的Pair数据");
    EXPECT_EQ(MessageOf([] { GetPair<PairIntInt>(Row("3:4"), 1, 122); }), "不支持Universal数据类型：12");
    EXPECT_EQ(ErrorOf([] { GetPair<PairIntInt>(Row("3:4"), 1, 62); }), ErrorKind::Cast);

    const auto pairs = [](const char* text) { return GetPairArray<PairIntInt>(Row(ToBytes(text)), 1, 122); };
    EXPECT_EQ(pairs("1:5,2:10:9"), (std::vector<PairIntInt>{{1, 5}, {2, 10}}));
    EXPECT_EQ(ErrorOf([&] { pairs("1:5,2"); }), ErrorKind::IndexOutOfRange);
}

class Config : public testing::Test {
protected:
    TestTables tables{
        R"({"ConfPhoto": [{"id": 7}, {"id": 2}, {"id": 4}], "ConfParam": [{"id": "7"}, {"id": "it's"}]})"};
    ConfigManager& config = ConfigManager::Instance();
    LogCapture log;
};

TEST_F(Config, NumbersShareOneKeyAndTextsHaveTheirOwn) {
    const auto row = config.GetDataRowByUniqueID("ConfPhoto", 2);
    EXPECT_EQ(config.GetDataRowByUniqueID("ConfPhoto", 2.5), row);
    EXPECT_NE(config.GetDataRowByUniqueID("ConfPhoto", "2"), row);
    EXPECT_EQ(config.GetDataRowByUniqueID("ConfParam", 7)->GetString(0), "7");
    EXPECT_EQ(ErrorOf([&] { config.GetDataRowByUniqueID("ConfPhoto", int64_t{1} << 32); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([&] { config.GetDataRowByUniqueID("ConfPhoto", {}); }), ErrorKind::NotSupported);

    for (int i = 0; i < 2; ++i) EXPECT_FALSE(config.GetDataRowByUniqueID("ConfPhoto", 9));
    EXPECT_EQ(log.Count("数据表:ConfPhoto中找不到ID为：9 的数据"), 2);
}

TEST_F(Config, ARowWhoseIdCannotBeAKeyIsLeftOutAndTheTableIsStillReadOnce) {
    const TestTables damaged(R"({"ConfPhoto": [{"id": 7}, {"id": null}, {"id": 4}]})");
    const auto all = config.GetDataTableAll("ConfPhoto");
    EXPECT_THAT(Ids(*all), ElementsAre(7, 4));
    EXPECT_EQ(config.GetDataTableAll("ConfPhoto"), all);
    EXPECT_EQ(log.Count("数据表ConfPhoto跳过一行无法读取的数据，第2行"), 1);
    // A query by condition costs that row alone too.
    EXPECT_THAT(Ids(config.GetDataTableRowsBySqlCondition("ConfPhoto", "id IS NULL OR id < 5")), ElementsAre(4));
    EXPECT_EQ(log.Count("数据表ConfPhoto跳过一行无法读取的数据，第1行"), 1);
}

TEST_F(Config, WholeTablesAreReadOncePerDatabaseAndConditionsAreOrdered) {
    const auto all = config.GetDataTableAll("ConfPhoto");
    EXPECT_THAT(Ids(*all), ElementsAre(7, 2, 4));
    EXPECT_THAT(Ids(config.GetDataTableRowsBySqlCondition("ConfPhoto", "Photo=''")), ElementsAre(2, 4, 7));
    EXPECT_THAT(Ids(config.GetDataTableRowsBySqlCondition("ConfPhoto", "id>2 ORDER BY id DESC")), ElementsAre(7, 4));
    EXPECT_EQ(config.GetDataTableAll("ConfPhoto"), all);

    const TestTables other(R"({"ConfPhoto": [{"id": 1}]})");
    EXPECT_THAT(Ids(*config.GetDataTableAll("ConfPhoto")), ElementsAre(1));
    EXPECT_EQ(all->size(), 3);
}

TEST_F(Config, ACallerFillsATablesCacheAndItsFirstRowOfAnIdStays) {
    DataTableCache& cache = config.GetOrCreateDataTableCache("ConfPhoto");
    EXPECT_EQ(&config.GetOrCreateDataTableCache("ConfPhoto"), &cache);
    const auto own = MakeRef<DataRow>(std::vector<Cell>{2, "own"});
    cache.AddCacheRow(*own);
    EXPECT_EQ(cache.GetRowByID(2.0), own);
    EXPECT_FALSE(cache.IsCachedAll());

    EXPECT_THAT(Ids(*cache.GetAllRow()), ElementsAre(7, 2, 4));
    EXPECT_TRUE(cache.IsCachedAll());
    EXPECT_EQ(config.GetDataRowByUniqueID("ConfPhoto", 2), own);
    EXPECT_THAT(Ids(cache.GetDataRowsByCondition("id>3")), ElementsAre(4, 7));
    EXPECT_EQ(ErrorOf([&] { cache.AddCacheRow(*MakeRef<DataRow>(std::vector<Cell>{Bytes{1}})); }),
              ErrorKind::NotSupported);
}

TEST_F(Config, InputCannotChangeAStatement) {
    EXPECT_TRUE(config.GetDataRowByUniqueID("ConfParam", "it's"));
    EXPECT_FALSE(config.GetDataRowByUniqueID("ConfParam", "' OR '1'='1"));
    EXPECT_EQ(log.Count("sqlQuery:"), 0);

    const std::pair<const char*, const char*> rejected[] = {{"(SELECT 1 AS id)", "1"},
                                                            {"ConfPhoto", "1; DELETE FROM ConfPhoto --"},
                                                            {"ConfPhoto", ""},
                                                            {"ConfPhoto", "1 order by id"},
                                                            {"Absent", "1"}};
    for (auto [table, sql] : rejected) EXPECT_TRUE(config.GetDataTableRowsBySqlCondition(table, sql).empty()) << sql;
    EXPECT_EQ(log.Count(",sqlCommand.ExecuteReader -> Exception:"), std::ssize(rejected));
}

class Database : public testing::Test {
protected:
    Database() { tools::DatabaseBuilder().Add(R"({"ConfPhoto": [{"id": 1}, {"id": 2}]})").Write(folder / "db"); }

    TempFolder folder;
    SQLiteDatabase database{std::make_unique<EditorSQLiteLoader>(folder.Root())};
    LogCapture log;
};

TEST_F(Database, IsReadOnlyAndSurvivesFailuresAndClosing) {
    database.Open("db");
    database.ExecuteQuery("DELETE FROM ConfPhoto");
    EXPECT_EQ(log.Count("readonly"), 1);

    // The second row overflows.
    EXPECT_EQ(ErrorOf([&] { database.ExecuteQuery("SELECT abs(-9223372036854775806 - id) FROM ConfPhoto"); }),
              ErrorKind::Io);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(database.ExecuteScalarQuery(fmt::format("SELECT {}", i % 20)), Cell(i % 20));
    EXPECT_THAT(Ids(database.GetFullTableRows("ConfPhoto", RowOrder::Descending)), ElementsAre(2, 1));

    database.Close();
    EXPECT_FALSE(database.GetDataRowByID("ConfPhoto", "1"));
}

TEST_F(Database, AnIdGivenAsANumberMatchesLikeItsText) {
    database.Open("db");
    EXPECT_EQ(database.GetDataRowByID("ConfPhoto", 2)->GetInt32(0), 2);
    EXPECT_EQ(database.GetDataReaderByUniqueID("ConfPhoto", "2").DataRowCount(), 1);

    const DataTable none = database.GetDataReaderByUniqueID("ConfPhoto", "3");
    EXPECT_EQ(none.DataRowCount(), 0);
    EXPECT_FALSE(none.First());
    EXPECT_FALSE(database.GetDataRowByID("ConfPhoto", 3));
    EXPECT_THAT(Ids(database.GetTableFullData("ConfPhoto").TableAllRows()), ElementsAre(1, 2));
    EXPECT_EQ(log.Count("sqlQuery:"), 0);
}

TEST_F(Database, ADamagedFileIsRefusedWhenOpened) {
    EXPECT_EQ(ErrorOf([&] { database.Open("absent"); }), ErrorKind::Io);

    for (const std::string& contents :
         {ReadFile(folder / "db").substr(0, 5000), std::string(5000, 'x'), std::string()}) {
        folder.Write("damaged", contents);
        EXPECT_THAT(MessageOf([&] { database.Open("damaged"); }), testing::StartsWith("Cannot open '"))
            << contents.size();
    }
}

class ScriptRows : public testing::Test {
protected:
    ScriptRows() {
        DescribeBase(TypeRegistry::Instance());
        DescribeScriptTables(TypeRegistry::Instance());
        scripts.Eval("var tables = require('native').TSConfigExtension;");
    }

    static double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

    TestTables tables{fmt::format(R"({{"ConfElement": [{{"id": 905, "name": "crate", "elementSize": [1, 2, 0.5],
                                    "resPath": "{0}", "clickSound": "{0}", "eliminateSound": "{0}"}}]}})",
                                  std::string(400, 'p'))};
    script::Environment scripts{nullptr};
};

TEST_F(ScriptRows, AWriteThroughAViewReachesNeitherAnotherViewNorTheCache) {
    EXPECT_EQ(scripts.Eval(R"(
        const view = () => tables.GetDataRowByUniqueID('ConfElement', 905);
        const [early, written] = [view(), view()];
        written.RowDatas[1] = 'box';
        new Float32Array(written.RowDatas[5]).fill(9);
        const size = cells => new Float32Array(cells[5]).join();
        [written.RowDatas[1], early.RowDatas[1], view().RowDatas[1], size(written.RowDatas), size(early.RowDatas)].join(' '))"),
              "box crate crate 9,9,9 1,2,0.5");
    const Ref<DataRow> cached = ConfigManager::Instance().GetDataRowByUniqueID("ConfElement", 905);
    EXPECT_EQ(cached->GetString(1), "crate");
    EXPECT_EQ(DataTypeUtility::GetVector3(*cached, 5), Vector3(1, 2, 0.5f));
}

// Each view keeps its cells alive, which the engine counts toward its next collection.
TEST_F(ScriptRows, AScriptMakingViewsInALoopKeepsMemoryFlat) {
    scripts.Eval(R"(function views(n) {
        let length = 0;
        for (let i = 0; i < n; ++i) {
            const row = tables.GetDataRowByUniqueID('ConfElement', 905);
            if (i % 100 == 0) length += row.RowDatas[2].length;
        }
        return length;
    })");
    scripts.Eval("views(1000)");
    const double before = HeapMegabytes();
    double most = 0;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(scripts.Eval("views(10000)"), "40000");
        most = std::max(most, HeapMegabytes() - before);
    }
    EXPECT_LT(most, 16);
}

using TextTables = EngineTest;

TEST_F(TextTables, ANameOrAPathFindsTheTextAndAMissingOneIsLogged) {
    m_resources.Write("Assets/Brannock/Res/TableDatas/Goods.txt", R"([{"id": 1}])");
    const ITableDataProvider& provider = DataTableExtension::TableDataProvider();
    for (const char* name : {"Goods", "Goods.txt", "Assets/Brannock/Res/TableDatas/Goods.txt"}) {
        EXPECT_EQ(provider.GetTableJSONData(name), R"([{"id": 1}])") << name;
    }
    EXPECT_EQ(provider.GetTableJSONData(""), "");
    // An empty name passes both tests, as the start and the end of any path.
    EXPECT_EQ(m_log.Count("找不到数据："), 1);
}

}  // namespace
}  // namespace brannock::data
