#include "data/types.h"

#include "data/config/config_data_component.h"
#include "data/config/script_tables.h"

namespace brannock::data {

void DescribeData(TypeRegistry& types) {
    DescribeConfigDataComponent(types);
    DescribeScriptTables(types);
}

}  // namespace brannock::data
