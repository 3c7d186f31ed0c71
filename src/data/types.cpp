#include "data/types.h"

#include "data/config/config_data_component.h"
#include "data/config/script_tables.h"
#include "data/player/data_manager.h"
#include "data/storage/storage_component.h"

namespace brannock::data {

void DescribeData(TypeRegistry& types) {
    DescribeConfigDataComponent(types);
    DescribeScriptTables(types);
    DescribeStorageBase(types);
    DescribeStorageModules(types);
    DescribeStorageComponent(types);
    DescribeDataManager(types);
}

}  // namespace brannock::data
