/*
 * Owns the configuration database from Start, which creates it, through initialization, which
 * opens it and registers it with ConfigManager, to Dispose, which closes it.
 */
#include "data/config/config_data_component.h"

#include "base/reflection/type_registry.h"
#include "data/config/config_manager.h"
#include "data/config/sqlite_database.h"

namespace brannock::data {
void ConfigDataComponent::InitializeConfigDataComponent() {
    // Start must have run before this, as it creates the object used here.
    m_configDb->Open(CONFIG_DATABASE_PATH);
    ConfigManager::Instance().RegisterDataProviderDB(m_configDb);
}

void ConfigDataComponent::Start() {
    m_configDb = MakeRef<SQLiteDatabase>();
    FrameworkComponent::Start();
}

void ConfigDataComponent::Dispose() {
    // The member is emptied before closing, so a second Dispose does nothing.
    if (m_configDb) std::exchange(m_configDb, nullptr)->Close();
}

void DescribeConfigDataComponent(TypeRegistry& types) {
    types.NativeClass<ConfigDataComponent, framework::FrameworkComponent>("ConfigDataComponent");
}

}  // namespace brannock::data
