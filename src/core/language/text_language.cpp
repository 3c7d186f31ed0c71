/*
 * Registers both text behaviours through one template, so each exposes the same langKey and text
 * fields under its own class name.
 */
#include "core/language/text_language.h"

#include "base/reflection/type_registry.h"

namespace brannock::core {
namespace {

template <class T>
void Describe(TypeRegistry& types, std::string_view name) {
    types.NativeClass<T, engine::Behaviour>(name).Field("langKey", &T::langKey).Field("text", &T::text);
}

}  // namespace

void DescribeTextLanguage(TypeRegistry& types) {
    Describe<UITextLanguage>(types, "UITextLanguage");
    Describe<UIMeshTextLanguage>(types, "UIMeshTextLanguage");
}

}  // namespace brannock::core
