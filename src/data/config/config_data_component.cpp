#include "data/config/config_data_component.h"

#include "base/reflection/type_registry.h"
#include "data/config/config_manager.h"
#include "data/config/sqlite_database.h"
#include "engine/application.h"
#include "engine/assets/assets.h"

namespace brannock::data {
namespace {

// Copies the asset to the data folder on every open, so a stale or damaged copy is never used.
class SQLiteDatabaseLoader final : public IDatabaseLoader {
public:
    Path LoadSQLiteDb(std::string_view dbName) override {
        const Path copy = engine::Application::DataFolder() / Path(dbName).filename();
        // Read as a file: a loaded asset would keep the whole database in memory.
        WriteFile(copy, engine::Assets::Read(std::string(dbName)));
        return copy;
    }
};

}  // namespace

void ConfigDataComponent::InitializeConfigDataComponent() {
    if (!m_configDb) m_configDb = MakeRef<SQLiteDatabase>(std::make_unique<SQLiteDatabaseLoader>());
    m_configDb->Open(CONFIG_DATABASE_PATH);
    ConfigManager::Instance().RegisterDataProviderDB(m_configDb);
}

void ConfigDataComponent::Dispose() {
    if (m_configDb) std::exchange(m_configDb, nullptr)->Close();
}

void DescribeConfigDataComponent(TypeRegistry& types) {
    types.NativeClass<ConfigDataComponent, framework::FrameworkComponent>("ConfigDataComponent");
}

}  // namespace brannock::data
