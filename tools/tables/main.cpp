// build_tables FOLDER FILE: makes the configuration database from a folder of rows.
#include <cstdio>

#include "tools/tables/database_builder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: build_tables FOLDER FILE\n", stderr);
        return 2;
    }
    try {
        brannock::tools::DatabaseBuilder().AddFolder(argv[1]).Write(argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "build_tables: %s\n", error.what());
        return 1;
    }
}
