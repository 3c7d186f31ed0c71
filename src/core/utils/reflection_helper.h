// Questions about the described classes. A class's library is its top folder, and its attributes are its marks.
#pragma once

#include <typeindex>

#include "base/reflection/convert.h"

namespace brannock::core::ReflectionHelper {

// In the order of registration. A mark of a class derived from the one asked for counts; a mark on a base class of the
// marked class does not.
std::vector<const Type*> GetAssemblyCustomAttributeTypeList(std::string_view assembly,
                                                            const std::type_info& customAttributeType);
std::string LibraryOf(const Type& type);

// Null stands for this library.
template <class Mark>
std::vector<const Type*> GetAssemblyCustomAttributeTypeList(const Type* typeInAssembly) {
    return GetAssemblyCustomAttributeTypeList(typeInAssembly ? LibraryOf(*typeInAssembly) : "core", typeid(Mark));
}

// Records the classes of this library that carry exactly one mark, for the search without an argument.
void InitAssembly();
std::vector<const Type*> RecordedClasses(std::type_index mark);
template <class Mark>
std::vector<const Type*> GetAssemblyCustomAttributeTypeList() {
    return RecordedClasses(typeid(Mark));
}

bool DerivesFrom(const std::type_info& derived, const std::type_info& ancestor);
// The interface itself is no class that implements it: a class never counts as its own base.
template <class Interface>
bool IsImplementInterface(const Type& type) {
    return type.native && DerivesFrom(*type.native, typeid(Interface));
}

// A new object of the class, or of the value's class, from the first constructor that takes the arguments. A number,
// a text or another plain value makes the empty value of its own kind and type (0, false, ""), which has no
// constructor that takes arguments.
Value CreateInstanceFromValue(const Value& valueObject, const Value::Items& args = {});
template <class T>
Ref<T> CreateInstanceFromValue(const Value& valueObject, const Value::Items& args = {}) {
    const Value made = CreateInstanceFromValue(valueObject, args);
    return made.GetKind() == Kind::Object ? Ref<Object>(made.AsObject()).As<T>() : Ref<T>();
}

// A new table of those classes, holding the pairs in order.
template <class keyType, class valueType>
Ref<Dictionary<keyType, valueType>> CreateGenericDictionary(const Value::Items& keyAsObj,
                                                            const Value::Items& valueAsObj) {
    if (keyAsObj.size() != valueAsObj.size()) throw Error("Key长度与Value长度不一致");
    const auto dictionary = MakeRef<Dictionary<keyType, valueType>>();
    for (size_t i = 0; i < keyAsObj.size(); ++i)
        dictionary->Add(FromValue<keyType>(keyAsObj[i]), FromValue<valueType>(valueAsObj[i]));
    return dictionary;
}

// Fields are searched in the class itself first, then in each base in turn.
// The first stored field that holds that very object, or "".
std::string GetVariableName(Object& variableOwner, const Object& variable);
// With a type, the first stored field of exactly that type, whatever its name.
Value GetVariableValueByVariableName(Object& variableOwner, std::string_view variableName,
                                     const Type* variableType = nullptr);

// The topmost base below `Object`.
const Type& GetHeightestParentTypeByType(const Type& type);

}  // namespace brannock::core::ReflectionHelper
