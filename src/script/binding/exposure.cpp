/*
 * Decides what scripts see of the registered types and spells those types as TypeScript. A hidden
 * class goes by its nearest visible base, found by `VisibleClass`, while its members show up in
 * the visible classes derived from it, through `VisibleMembers`. `ScriptTypeName` adds nullability
 * to what `PlainName` returns, and `PlainName` calls back into it for element, key, parameter and
 * result types, so nested types come out whole.
 */
#include "script/binding/exposure.h"

#include <cctype>

#include <fmt/format.h>

#include "base/reflection/convert.h"

namespace brannock::script {
namespace {

// As the registration names it; the one parameter of a class after the class ("gesture" for a `Gesture`); or by
// its place.
std::string ParameterName(const Type& callback, size_t index) {
    if (index < callback.parameterNames.size()) return std::string(callback.parameterNames[index]);
    const Type& parameter = *callback.parameters[index];
    if (callback.parameters.size() != 1 || parameter.kind != Kind::Object || !parameter.isExposed) {
        return fmt::format("arg{}", index);
    }
    std::string name = parameter.name;
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::string CallbackName(const Type& type) {
    std::vector<std::string> parameters;
    for (size_t index = 0; index < type.parameters.size(); ++index) {
        parameters.push_back(
            fmt::format("{}: {}", ParameterName(type, index), ScriptTypeName(*type.parameters[index])));
    }
    return fmt::format("(({}) => {})", Join(parameters, ", "), ScriptTypeName(*type.result));
}

std::string ClassName(const Type& type) {
    switch (type.shape) {
        case Type::Shape::List: return fmt::format("NativeList<{}>", ScriptTypeName(*type.element));
        case Type::Shape::Map:
            return fmt::format("NativeMap<{}, {}>", ScriptTypeName(*type.key), ScriptTypeName(*type.element));
        default: return type.isExposed ? type.name : "object";
    }
}

std::string PlainName(const Type& type) {
    switch (type.kind) {
        case Kind::Null: return "void";
        case Kind::Bool: return "boolean";
        case Kind::Int: return type.isExposed ? type.name : "number";
        case Kind::Long: return "bigint";
        case Kind::Real: return "number";
        case Kind::Text: return "string";
        case Kind::Bytes: return "ArrayBuffer";
        case Kind::Vector: return type.name;
        case Kind::Array: return fmt::format("Array<{}>", ScriptTypeName(*type.element));
        case Kind::Map: return fmt::format("Map<{}, {}>", ScriptTypeName(*type.key), ScriptTypeName(*type.element));
        case Kind::Object: return ClassName(type.isExposed ? type : VisibleClass(type));
        case Kind::Callback: return CallbackName(type);
        case Kind::Class: return "NativeClass";
        default: return "any";
    }
}

}  // namespace

const Type& VisibleClass(const Type& type) {
    // A live list or map stands for itself even when it is not exposed, because its shape alone
    // gives it a script name such as `NativeList<number>`.
    if (type.kind == Kind::Object && (type.isExposed || type.shape != Type::Shape::Plain)) return type;
    return type.base ? VisibleClass(*type.base) : TypeOf<Object>();
}

const Type* VisibleBase(const Type& type) { return type.base ? &VisibleClass(*type.base) : nullptr; }

std::vector<MemberGroup> VisibleMembers(const Type& type) {
    OrderedMap<std::string, MemberGroup> groups;
    bool isInherited = false;
    for (const Type* owner = &type; owner; owner = owner->base) {
        isInherited |= owner == VisibleBase(type);
        for (const Member& member : owner->members) {
            if (!member.isExposed || (member.role == Member::Role::Constructor && owner != &type)) continue;
            // The prefix keeps a static and an instance member of the same name in separate
            // groups.
            const std::string key = (member.isStatic ? "static " : "") + member.name;
            if (!groups.Contains(key)) {
                // From the visible base on no group is started, since scripts inherit those
                // members. If a class adds f(int) to a visible base with f(string) and g(), the
                // result is one group f with both functions, its own first, and no g.
                if (!isInherited) groups.Set(key, {&member});
            } else if (member.role != Member::Role::Property && member.role == groups.At(key).front()->role) {
                // Inherited overloads still join, or the class's own function would hide them on
                // the prototype chain. A property whose name is already taken is dropped, so the
                // most derived one wins.
                groups.At(key).push_back(&member);
            }
        }
    }
    return groups.Values();
}

std::vector<const Member*> WritableProperties(const Type& type) {
    // Base properties come first, so a struct filled in this order has a base's property set
    // before one of the derived class.
    std::vector<const Member*> properties = type.base ? WritableProperties(*type.base) : MemberGroup();
    for (const Member& member : type.members) {
        if (member.isExposed && member.setter && !member.isStatic) properties.push_back(&member);
    }
    return properties;
}

std::vector<Value> VectorDefaults() {
    return {ToValue(Vector2()),    ToValue(Vector3()), ToValue(Vector4()),
            ToValue(Quaternion()), ToValue(Color()),   ToValue(Rect())};
}

std::string ScriptTypeName(const Type& type) {
    // Any object may be null; saying so everywhere would bury the types for which it is news.
    const bool isOptional = type.isNullable && type.kind < Kind::Object;
    // The comparison relies on the order of `Kind`: a kind from `Object` onward does not get the
    // suffix.
    return PlainName(type) + (isOptional ? " | null" : "");
}

}  // namespace brannock::script
