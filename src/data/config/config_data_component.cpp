#include "data/config/config_data_component.h"

#include "base/reflection/type_registry.h"
#include "core/resources/resource_loader.h"
#include "data/config/config_manager.h"
#include "data/config/sqlite_database.h"
#include "engine/application.h"
#include "engine/assets/assets.h"

namespace brannock::data {
namespace {

// Copies the asset to the data folder unless the copy there is the same, byte for byte, so that a stale or damaged
// copy is never used.
class SQLiteDatabaseLoader final : public IDatabaseLoader {
public:
    Path LoadSQLiteDb(std::string_view dbName) override {
        const Path copy = engine::Application::DataFolder() / Path(dbName).filename();
        const std::string path(dbName);
        const Ref<engine::TextAsset> asset =
            core::ResourceLoader::Instance().LoadAssetSync(path, &TypeOf<engine::TextAsset>()).As<engine::TextAsset>();
        if (!asset) throw Error(ErrorKind::KeyNotFound, "The configuration database " + path + " is missing.");
        if (!HoldsExactly(copy, asset->Text())) WriteFile(copy, asset->Text());
        // The copy is what is read from now on, so the asset need not stay loaded.
        core::ResourceExtensions::UnloadResource(asset);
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
