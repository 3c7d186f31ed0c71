// The tables as the scripts read them: raw rows by table name, from the caches that native code uses too.
#pragma once

#include <string>

#include "base/object.h"

namespace brannock::core {
class ILoadTemplateProvider;
}

namespace brannock::data {

namespace DataTableExtension {

// A `BrannockLoadAsset`, made on first use and kept for the process.
core::ILoadTemplateProvider& LoadTemplateProvider();

}  // namespace DataTableExtension

namespace BrannockJSONDataProvider {

// A table that is kept as a text asset, by its name or its path. Empty, after an error line, when there is none.
std::string GetTableJSONData(std::string tableName);

}  // namespace BrannockJSONDataProvider

void DescribeScriptTables(TypeRegistry& types);

}  // namespace brannock::data
