// Configuration databases for tests, from rows in the form of sample/tables/*.json.
#pragma once

#include "support/checks.h"

namespace brannock {

// A real database with every table and only these rows, registered with `ConfigManager`.
class TestTables {
public:
    explicit TestTables(std::string_view rows = "{}");

private:
    TempFolder m_folder;
};

// Puts the sample's database, with these rows added or amended, into a resource or overlay folder.
void WriteSampleTables(const Path& resources, std::string_view rows);

}  // namespace brannock
