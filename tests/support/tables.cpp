/*
 * Both ways write a ConfData.bytes file: from the rows alone into a temporary folder, which is
 * then opened and registered, or from the sample's tables into a resource folder.
 */
#include "support/tables.h"

#include "data/config/config_manager.h"
#include "data/config/sqlite_database.h"
#include "tools/tables/database_builder.h"

namespace brannock {

TestTables::TestTables(std::string_view rows) {
    tools::DatabaseBuilder().Add(rows).Write(m_folder / "ConfData.bytes");
    const auto database = MakeRef<data::SQLiteDatabase>(std::make_unique<data::EditorSQLiteLoader>(m_folder.Root()));
    database->Open("Assets/ConfData.bytes");
    data::ConfigManager::Instance().RegisterDataProviderDB(database);
}

void WriteSampleTables(const Path& resources, std::string_view rows) {
    // The rows go in after the sample, so that they amend it.
    tools::DatabaseBuilder()
        .AddFolder(SAMPLE_TABLES)
        .Add(rows)
        .Write(resources / "Assets/Brannock/Res/TableData/ConfData.bytes");
}

}  // namespace brannock
