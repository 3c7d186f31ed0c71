#include "base/reflection/type_registry.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/date_time.h"
#include "base/log.h"

namespace brannock::inline base {

Type& detail::NewType() { return TypeRegistry::Instance().m_types.emplace_back(); }

void detail::DescribeClass(Type& type, const std::type_info& native, bool isStruct) {
    type.kind = Kind::Object;
    type.isNullable = true;
    type.isStruct = isStruct;
    type.native = &native;
    TypeRegistry::Instance().m_byNative[&native] = &type;
}

void detail::DescribeVector(Type& type, const char* name, std::initializer_list<const char*> components) {
    type.kind = Kind::Vector;
    type.name = name;
    type.components = components;
}

void detail::ThrowWrongClass(const Value& value, const Type& expected) {
    throw Error(ErrorKind::Cast, fmt::format("Expected {}, not {}.", expected.name, value.ToString()));
}

Function detail::NewFunction(Thunk thunk, const void* target, size_t size, const Type& result,
                             std::initializer_list<Parameter> parameters) {
    Function function{.parameters = parameters, .result = &result, .thunk = thunk};
    std::memcpy(function.target.data(), target, size);
    return function;
}

void TypeBuilderBase::AddFunction(std::string_view name, Member::Role role, bool isStatic, Function function,
                                  Defaults defaults, std::span<const std::string_view> parameterNames) {
    for (const DefaultArgument& argument : defaults) function.defaults.push_back(argument.value);
    // The object of an instance member comes first and is not named.
    const size_t first = isStatic ? 0 : 1;
    for (size_t i = 0; i < parameterNames.size(); ++i) function.parameters[first + i].name = parameterNames[i];
    Member& member = m_type.members.emplace_back();
    member.name = name;
    member.role = role;
    member.isStatic = isStatic;
    member.function = std::move(function);
}

void TypeBuilderBase::AddProperty(std::string_view name, bool isStatic, Function getter, Function setter) {
    AddFunction(name, Member::Role::Property, isStatic, std::move(getter), {});
    Last().setter = std::move(setter);
}

void TypeBuilderBase::AddConstant(std::string_view name, const Type& type, Value value) {
    static std::deque<Value> constants;
    Function getter = detail::VariableBinder<Value>::Getter(&constants.emplace_back(std::move(value)));
    getter.result = &type;
    AddProperty(name, true, std::move(getter));
}

TypeRegistry& TypeRegistry::Instance() {
    // Never destroyed, because the destructors of other statics may still ask for types.
    static union Immortal {
        Immortal() : registry() {}
        ~Immortal() {}
        TypeRegistry registry;
    } instance;
    return instance.registry;
}

TypeBuilder<void> TypeRegistry::Facade(std::string_view name) {
    const auto found = m_byName.find(name);
    Type& type = found == m_byName.end() ? detail::NewType() : *found->second;
    type.kind = Kind::Object;
    Register(type, name, true);
    return TypeBuilder<void>(type);
}

void TypeRegistry::NameParameters(Type& callback, std::initializer_list<std::string_view> names) {
    const std::vector<std::string_view> named(names);
    if (callback.kind != Kind::Callback || named.size() != callback.parameters.size() ||
        (!callback.parameterNames.empty() && callback.parameterNames != named)) {
        throw Error(ErrorKind::Argument,
                    fmt::format("The callback's parameters cannot be named {}.", fmt::join(named, ", ")));
    }
    callback.parameterNames = named;
}

void TypeRegistry::Register(Type& type, std::string_view name, bool isExposed) {
    type.isExposed |= isExposed;
    if (const Type* present = Find(name)) {
        if (present != &type) throw Error(ErrorKind::DuplicateKey, fmt::format("Two types are named '{}'.", name));
        return;
    }
    if (!type.name.empty()) throw Error(ErrorKind::DuplicateKey, fmt::format("'{}' has a second name.", type.name));
    type.name = name;
    m_byName[type.name] = &type;
    m_all.push_back(&type);
}

const Type* TypeRegistry::Find(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

const Type& TypeRegistry::NearestClass(const std::type_info& native) {
    const Type* type = FindDescribed(native);
    return type ? *type : TypeOf<Object>();
}

const Type* TypeRegistry::FindDescribed(const std::type_info& native) const {
    const auto found = m_byNative.find(&native);
    if (found != m_byNative.end() && !found->second->name.empty()) return found->second;
    for (const std::type_info* parent : DirectBases(native)) {
        if (const Type* type = FindDescribed(*parent)) return type;
    }
    return nullptr;
}

// The language cannot list the bases of a class, but its ABI can.
std::vector<const std::type_info*> DirectBases(const std::type_info& native) {
    std::vector<const std::type_info*> bases;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&native)) {
        bases.push_back(single->__base_type);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&native)) {
        for (const auto& parent : std::span(+multiple->__base_info, multiple->__base_count))
            bases.push_back(parent.__base_type);
    }
    return bases;
}

void DescribeBase(TypeRegistry& types) {
    types.Class<Object>("Object");
    types.Class<Bounds>("Bounds").Property("center", &Bounds::center).Stored().Property("size", &Bounds::size).Stored();
    types.Class<DateTime>("DateTime")
        .Property("Year", [](const DateTime& time) { return time.GetFields().year; })
        .Property("Month", [](const DateTime& time) { return time.GetFields().month; })
        .Property("Day", [](const DateTime& time) { return time.GetFields().day; })
        .Property("Hour", [](const DateTime& time) { return time.GetFields().hour; })
        .Property("Minute", [](const DateTime& time) { return time.GetFields().minute; })
        .Property("Second", [](const DateTime& time) { return time.GetFields().second; })
        .Property("Millisecond", [](const DateTime& time) { return time.GetFields().millisecond; })
        .Property("DayOfWeek", &DateTime::DayOfWeek)
        .Method("AddSeconds", &DateTime::AddSeconds, {"seconds"})
        .Method("ToString", &DateTime::Format, {"pattern"}, {"yyyy-MM-dd HH:mm:ss"});
    types.Enum<LogType>("LogType", {{"Error", LogType::Error},
                                    {"Assert", LogType::Assert},
                                    {"Warning", LogType::Warning},
                                    {"Log", LogType::Log},
                                    {"Exception", LogType::Exception}});
}

}  // namespace brannock::inline base
