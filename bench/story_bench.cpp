// Restoring a chapter, finding a skin and checking a condition, over tables of different sizes.
#include <fmt/format.h>
#include <sqlite3.h>

#include "client.h"
#include "core/game_client.h"
#include "data/config/config_data_component.h"
#include "data/config/config_manager.h"
#include "data/config/sqlite_database.h"
#include "map/house/skin_state.h"
#include "progress/conditions/condition_manager.h"
#include "progress/tasks/task_manager.h"
#include "ratio.h"
#include "tables/conditions.h"
#include "tables/house.h"
#include "tools/tables/database_builder.h"

namespace brannock {
namespace {

// Rows divides the size by this to get the length of a section, so a story needs at least 40
// tasks.
constexpr int kJoins = 40;

// Global because the trace callback is a plain C function and can capture nothing.
int g_statements = 0;

// Has the signature of an SQLite extension's entry point, which SQLite calls for a connection as
// it opens. It installs a trace that adds one whenever a statement starts to run on that
// connection, and its result tells SQLite whether the opening may go on.
int CountStatements(sqlite3* connection, char**, const sqlite3_api_routines*) {
    const auto count = [](unsigned, void*, void*, void*) {
        ++g_statements;
        return 0;
    };
    return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, count, nullptr);
}

// One chapter of tasks 1 to `size`, which forks and joins at even distances, and an object for each task.
std::string Rows(int size) {
    std::vector<std::string> tasks, objects;
    for (int id = 1; id <= size; ++id) {
        // With size 200 a section has 5 tasks. Task 1 (place 0) leads to 2 and 3, task 2 (place 1)
        // skips to 4, and task 3 also leads to 4, where the branches join; then 4 leads to 5, and
        // 5 to the next fork at 6. A 0 stands for no task, so the last one ends the chapter.
        const int place = (id - 1) % (size / kJoins);
        const int first = id == size ? 0 : id + (place == 1 ? 2 : 1), second = place == 0 ? id + 2 : 0;
        tasks.push_back(fmt::format(R"({{"id": {}, "Type": 1, "RearTaskIDs": [{}, {}]}})", id, first, second));
        objects.push_back(fmt::format(R"({{"id": "object{0}", "SkinId": {0}, "TaskIds": [{0}]}})", id));
    }
    return fmt::format(R"({{"ConfTask": [{}], "ConfMapObj": [{}],
        "ConfChapter_0": {{"layout": "ConfChapter", "rows": [{{"id": 0, "firstTaskID": [1]}}]}},
        "ConfCondition": [{{"id": 1, "logicType": 1, "subConditionIDs": [1, 2]}}],
        "ConfSubCondition": [{{"id": 1, "conditionType": 1, "operation": 4, "args": "1"}},
                             {{"id": 2, "conditionType": 2, "operation": 2, "args": "1,2"}}]}})",
                       Join(tasks, ","), Join(objects, ","));
}

// Stands in for the sample's tables while it lives.
class LongStory {
public:
    explicit LongStory(int64_t size) {
        bench::BootClient();
        tools::DatabaseBuilder().Add(Rows(static_cast<int>(size))).Write(bench::Overlay() / "story.db");
        const auto database =
            MakeRef<data::SQLiteDatabase>(std::make_unique<data::EditorSQLiteLoader>(bench::Overlay()));
        const auto extension = reinterpret_cast<void (*)()>(&CountStatements);
        // Registered only around `Open`, so connections opened before or after it are not counted.
        // SQLite declares the parameter as a function without arguments but calls it with the real
        // ones, hence the cast.
        sqlite3_auto_extension(extension);
        database->Open("story.db");
        sqlite3_cancel_auto_extension(extension);
        data::ConfigManager::Instance().RegisterDataProviderDB(database);
        // Has to follow the registration, so that the tables are read again from the new database.
        Reload();
    }
    ~LongStory() {
        // The reverse of the constructor: first the configuration is set up again, then the tables
        // are reloaded from it, and last the task manager starts anew, so that it no longer holds
        // tasks of the long story.
        core::BrannockGameClient::ConfComponent->InitializeConfigDataComponent();
        Reload();
        progress::GameTaskManager::Instance().InitWhitFirstTask();
    }

    void RestoreAt(int64_t task) const {
        progress::GameTaskManager::Instance().Init(0, {static_cast<int>(task)}, {}, {}, {}, false, nullptr);
    }

private:
    static void Reload() {
        // These are the five tables that Rows writes; one added there needs its line here, both
        // for entering the story and for leaving it.
        tables::ConfTask::reload();
        tables::ConfChapter::reload();
        tables::ConfMapObj::reload();
        tables::ConfCondition::reload();
        tables::ConfSubCondition::reload();
        progress::ConditionManager::Instance().Init();
    }
};

// Each restore starts from a new player's state, as at a start; letting go of the restored chapter is not timed.
void RestoreTasks(benchmark::State& state) {
    const LongStory story(state.range());
    story.RestoreAt(1);
    for (auto _ : state) {
        // The middle of the chapter, task 250 of 500 or 1,000 of 2,000, so the part before it
        // grows in step with the size.
        story.RestoreAt(state.range() / 2);
        state.PauseTiming();
        story.RestoreAt(1);
        state.ResumeTiming();
    }
}
BENCHMARK(RestoreTasks)->Arg(500)->Arg(2000);

void GetSkinIndex(benchmark::State& state) {
    const LongStory story(state.range());
    story.RestoreAt(4);
    // An object from the middle of the table: a search row by row would take ten times as long
    // among 2,000 as among 200, far over the allowed 1.3.
    const std::string object = fmt::format("object{}", state.range() / 2);
    for (auto _ : state) benchmark::DoNotOptimize(map::MapManager::GetSkinIndex(object));
}
BENCHMARK(GetSkinIndex)->Arg(200)->Arg(2000);

void CheckCondition(benchmark::State& state) {
    const LongStory story(200);
    story.RestoreAt(4);
    // The first check may have to read its rows. The counter is cleared after it, so what remains
    // are the statements of repeated checks, for which the limit is 0.
    progress::ConditionManager::CheckCondition(1);
    g_statements = 0;
    for (auto _ : state) benchmark::DoNotOptimize(progress::ConditionManager::CheckCondition(1));
    state.counters["statements"] = g_statements;
}
BENCHMARK(CheckCondition);

// Four times the tasks may take five times as long, which leaves a little room above linear
// growth.
const bench::Ratio kRestore("restoring 2,000 tasks / 500, with 40 joins", "RestoreTasks/2000", "RestoreTasks/500", 5);
const bench::Ratio kSkin("GetSkinIndex among 2,000 objects / 200", "GetSkinIndex/2000", "GetSkinIndex/200", 1.3);
const bench::Limit kConditions("SQL statements in repeated condition checks", "CheckCondition", "statements", 0);

}  // namespace
}  // namespace brannock
