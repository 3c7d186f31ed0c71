/*
 * Cuts a demangled class name after its last colon; without a colon, it stays whole.
 */
#include "core/utils/singleton.h"

#include <boost/core/demangle.hpp>

namespace brannock::core {

std::string PlainClassName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    return name.substr(name.rfind(':') + 1);
}

}  // namespace brannock::core
