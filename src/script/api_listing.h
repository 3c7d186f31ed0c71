// The scripts' API as TypeScript declarations.
#pragma once

#include <string>

#include "base/object.h"

namespace brannock::script {

// The module 'native': every exposed class and enum, with its exposed members.
std::string DeclareApi(const TypeRegistry& types);

}  // namespace brannock::script
