/*
 * Builds the key-value form of a data action and exposes two numbers to scripts.
 */
#include "core/config/constants.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"

namespace brannock::core {

OrderedMap<std::string, std::string> Const::FormatAction(DataAction action, std::span<const std::string> values) {
    OrderedMap<std::string, std::string> entries{{"Action", ToText(static_cast<int>(action))}};
    // The map already holds "Action", so its size is the next index: the first value becomes "V1",
    // the second "V2".
    for (const std::string& value : values) entries.Add("V" + ToText(entries.size()), value);
    return entries;
}

void DescribeConstants(TypeRegistry& types) {
    // Static, because their addresses are handed to the registry.
    static int levelMap = 81, entity = 60000;
    types.Facade("MonoConst")
        .StaticProperty("PortalIndex_Levelmap", &levelMap)
        .StaticProperty("PortalIndex_Entity", &entity);
}

}  // namespace brannock::core
