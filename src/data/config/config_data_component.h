// Owns the configuration database for the life of the process.
#pragma once

#include "framework/framework_component.h"

namespace brannock::data {

class SQLiteDatabase;

class ConfigDataComponent : public framework::FrameworkComponent {
public:
    static constexpr std::string_view CONFIG_DATABASE_PATH = "Assets/Brannock/Res/TableData/ConfData.bytes";

    // Opens a fresh copy of the shipped database and registers it with `ConfigManager`.
    void InitializeConfigDataComponent();
    // Rows that have been read stay readable. Nothing can be opened afterwards.
    void Dispose();
    void Reload() { Dispose(); }

    void OnApplicationQuit() override { Dispose(); }

protected:
    // Touches no file yet.
    void Start() override;

private:
    Ref<SQLiteDatabase> m_configDb;
};

void DescribeConfigDataComponent(TypeRegistry& types);

}  // namespace brannock::data
