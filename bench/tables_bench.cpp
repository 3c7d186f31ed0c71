// A cached `Get` against a hash map, and a cold `GetAll` against SQLite alone.
#include <unordered_map>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "data/config/config_manager.h"
#include "data/config/sqlite_database.h"
#include "ratio.h"
#include "tables/shop.h"
#include "tools/tables/database_builder.h"

namespace brannock {
namespace {

using tables::ConfGoods;

constexpr int kRows = 20'000;

class GoodsTable {
public:
    GoodsTable() {
        std::vector<std::string> rows;
        for (int id = 0; id < kRows; ++id) {
            rows.push_back(fmt::format(
                R"({{"id": {0}, "Name": "goods_{0}", "Description": "goods_description_{0}", "Icon": "icon_{0}"}})",
                id));
        }
        tools::DatabaseBuilder().Add(R"({"ConfGoods": [)" + Join(rows, ",") + "]}").Write(file);
        m_database->Open(file.filename().string());
        Forget();
    }
    ~GoodsTable() { remove(file); }

    void Forget() const {
        data::ConfigManager::Instance().RegisterDataProviderDB(m_database);
        ConfGoods::reload();
    }

    const Path file = std::filesystem::temp_directory_path() / fmt::format("brannock-bench-{}.db", getpid());

private:
    Ref<data::SQLiteDatabase> m_database =
        MakeRef<data::SQLiteDatabase>(std::make_unique<data::EditorSQLiteLoader>(file.parent_path()));
};

// The rows that both lookups read, loaded once, so that both read the same records at the same places. Another
// benchmark may have reloaded the table since, so the cache is given those records again.
const ConfGoods::Records& CachedGoods() {
    static const GoodsTable table;
    static const ConfGoods::Records goods = ConfGoods::GetAll();
    table.Forget();
    for (const ConfGoods::Record& record : goods) ConfGoods::AddModule(record);
    return goods;
}

// The first thousand ids, in an order that the processor cannot fetch ahead. Their records, which were made one after
// another, and their entries stay in the processor's caches, so that the figure is that of the lookups and not that of
// the memory that the machine's other work leaves to this one.
constexpr int kVisited = 1000;
int NextId(int id) { return (id * 21 + 7) % kVisited; }

// Visits each id once, so that the first timed lookups find their lines where later ones do.
void Warm(auto&& lookUp) {
    int id = 0;
    for (int i = 0; i < kVisited; ++i) benchmark::DoNotOptimize(lookUp(id = NextId(id)));
}

void TableGet_Baseline(benchmark::State& state) {
    std::unordered_map<int, const ConfGoods*> map;
    for (const auto& goods : CachedGoods()) map[goods->id] = goods.Get();
    const auto lookUp = [&](int id) { return map.find(id)->second->GoodsType + 1; };
    Warm(lookUp);
    int id = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lookUp(id = NextId(id)));
}
BENCHMARK(TableGet_Baseline);

void TableGet(benchmark::State& state) {
    CachedGoods();
    const auto lookUp = [](int id) { return ConfGoods::Get(id)->GoodsType + 1; };
    Warm(lookUp);
    int id = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lookUp(id = NextId(id)));
}
BENCHMARK(TableGet);

void TableGetAll_Baseline(benchmark::State& state) {
    const GoodsTable table;
    const auto columns = tables::ListColumns<tables::LayoutOf<ConfGoods>>();
    sqlite3* database = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_open_v2(table.file.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_prepare_v2(database, "SELECT * FROM ConfGoods", -1, &select, nullptr);
    for (auto _ : state) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int i = 0; i < std::ssize(columns); ++i) {
                if (columns[i].kind == tables::ColumnKind::Text) {
                    benchmark::DoNotOptimize(sqlite3_column_text(select, i));
                    benchmark::DoNotOptimize(sqlite3_column_bytes(select, i));
                } else {
                    benchmark::DoNotOptimize(sqlite3_column_int64(select, i));
                }
            }
        }
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
    sqlite3_close(database);
}
BENCHMARK(TableGetAll_Baseline);

void TableGetAll(benchmark::State& state) {
    const GoodsTable table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConfGoods::GetAll().size());
        state.PauseTiming();
        table.Forget();
        state.ResumeTiming();
    }
}
BENCHMARK(TableGetAll);

const bench::Ratio kGet("cached Get against a hash map", "TableGet", "TableGet_Baseline", 2);
const bench::Ratio kGetAll("cold GetAll against bare SQLite", "TableGetAll", "TableGetAll_Baseline", 3);

}  // namespace
}  // namespace brannock
