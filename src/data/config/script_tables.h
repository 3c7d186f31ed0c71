// The tables as the scripts read them: raw rows by table name, from the caches that native code uses too.
#pragma once

#include <string>

#include "base/object.h"

namespace brannock::core {
class ILoadTemplateProvider;
}

namespace brannock::data {

class ITableDataProvider {
public:
    virtual ~ITableDataProvider() = default;
    virtual std::string GetTableJSONData(std::string tableName) const = 0;
};

class BrannockJSONDataProvider final : public ITableDataProvider {
public:
    static constexpr std::string_view TABLE_ROOT_PATH = "Assets/Brannock/Res/TableDatas/";

    // A table that is kept as a text asset, by its name or its path. Empty, after an error line, when there is none.
    std::string GetTableJSONData(std::string tableName) const override;
};

namespace DataTableExtension {

// The provider of the text tables. Nothing in the client reads them; the scripts read rows from the database.
const ITableDataProvider& TableDataProvider();

// A `BrannockLoadAsset`, made on first use and kept for the process.
core::ILoadTemplateProvider& LoadTemplateProvider();

}  // namespace DataTableExtension

void DescribeScriptTables(TypeRegistry& types);

}  // namespace brannock::data
