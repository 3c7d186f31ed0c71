// Makes a configuration database from rows in JSON; docs/resources.md has the format.
#pragma once

#include "base/file.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "tables/columns.h"

namespace brannock::tools {

// Starts with every table that has a class, each without rows.
class DatabaseBuilder {
public:
    DatabaseBuilder();

    // A row whose id an earlier source gave amends that row; so does the row of a constant table.
    DatabaseBuilder& Add(std::string_view json, std::string_view sourceName = "rows");
    // Every ".json" file of the folder, by name.
    DatabaseBuilder& AddFolder(const Path& folder);

    void Write(const Path& file) const;

private:
    struct TableRows {
        std::vector<tables::ColumnInfo> columns;
        std::vector<std::vector<data::Cell>> rows;
    };

    TableRows& FindOrDeclare(const std::string& name, const Json& layout);
    static void AddRows(TableRows& table, const Json& rows);

    OrderedMap<std::string, TableRows> m_tables;
};

}  // namespace brannock::tools
