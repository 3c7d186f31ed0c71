/*
 * Answers questions about described classes by walking the type registry, the annotations and the
 * chains of bases, and makes objects from values. Searches for marked classes come in two forms:
 * one scans the registry on every call, the other reads a table that `InitAssembly` fills. That
 * table is a snapshot, so `RecordedClasses` finds nothing before `InitAssembly` has run, and
 * misses classes registered after it. The field lookups share one walk that starts at the object's
 * own class.
 */
#include "core/utils/reflection_helper.h"

#include <boost/core/demangle.hpp>

#include "base/reflection/type_registry.h"

namespace brannock::core::ReflectionHelper {
namespace {

// Keyed by the exact type of the mark. The pointers are the registry's own.
std::unordered_map<std::type_index, std::vector<const Type*>> AssemblyWithCustomAttributeDict;

// The class's own fields first, then those of each base in turn.
const Member* FindField(const Type& type, const Delegate<bool(const Member&)>& isMatch) {
    for (const Type* owner = &type; owner; owner = owner->base) {
        for (const Member& member : owner->members) {
            if (member.isStored && isMatch(member)) return &member;
        }
    }
    return nullptr;
}

}  // namespace

std::string LibraryOf(const Type& type) {
    // "brannock::core::Int2" splits into "brannock", "core" and "Int2", which gives "core". A type
    // without a native class, or with fewer than three pieces in its name, gives "".
    const auto scopes = Split(type.native ? boost::core::demangle(type.native->name()) : "", ':', EmptyPieces::Drop);
    return scopes.size() > 2 ? scopes[1] : "";
}

std::vector<const Type*> GetAssemblyCustomAttributeTypeList(std::string_view assembly,
                                                            const std::type_info& customAttributeType) {
    std::vector<const Type*> marked;
    for (const Type* type : TypeRegistry::Instance().All()) {
        const auto isMark = [&](const std::any& annotation) {
            return annotation.type() == customAttributeType || DerivesFrom(annotation.type(), customAttributeType);
        };
        if (std::ranges::any_of(type->annotations, isMark) && LibraryOf(*type) == assembly) marked.push_back(type);
    }
    return marked;
}

void InitAssembly() {
    // Without this, a second call would list each class twice.
    AssemblyWithCustomAttributeDict.clear();
    for (const Type* type : TypeRegistry::Instance().All()) {
        // A class with two marks is left out here, though the scanning search finds it under
        // either.
        if (type->annotations.size() != 1 || LibraryOf(*type) != "core") continue;
        AssemblyWithCustomAttributeDict[type->annotations.front().type()].push_back(type);
    }
}

std::vector<const Type*> RecordedClasses(std::type_index mark) {
    // The mark must match exactly, so a derived mark is not found under its base. `find` keeps a
    // question about an unknown mark from adding an entry.
    const auto found = AssemblyWithCustomAttributeDict.find(mark);
    return found == AssemblyWithCustomAttributeDict.end() ? std::vector<const Type*>() : found->second;
}

bool DerivesFrom(const std::type_info& derived, const std::type_info& ancestor) {
    // Climbs through the direct bases, depth first. A type compared with itself gives false, which
    // is why the search for marks tests equality separately.
    return std::ranges::any_of(DirectBases(derived), [&](const std::type_info* parent) {
        return *parent == ancestor || DerivesFrom(*parent, ancestor);
    });
}

// The empty value of a plain value's kind, keeping its enum or vector type; none for a kind without one.
std::optional<Value> EmptyOfKind(const Value& value) {
    switch (value.GetKind()) {
        case Kind::Bool: return Value::Bool(false);
        case Kind::Int: return Value::Int(0, value.ExactType());
        case Kind::Long: return Value::Long(0, value.ExactType());
        case Kind::Real: return Value::Real(0, value.ExactType());
        case Kind::Text: return Value::Text("");
        case Kind::Bytes: return Value::Binary({});
        case Kind::Vector: return Value::Vector(*value.ExactType(), {});
        case Kind::Array: return Value::Array({});
        case Kind::Map: return Value::Map({});
        default: return std::nullopt;
    }
}

Value CreateInstanceFromValue(const Value& valueObject, const Value::Items& args) {
    const Kind kind = valueObject.GetKind();
    // Null is let through as well, and so meets `Require` below instead of the message about plain
    // values.
    if (kind != Kind::Class && kind != Kind::Object && kind != Kind::Null) {
        const std::optional<Value> empty = EmptyOfKind(valueObject);
        if (!empty) {
            throw Error(ErrorKind::NotSupported, "'" + valueObject.ToString() + "' has no class to make an object of.");
        }
        if (!args.empty()) throw Error(ErrorKind::Argument, "No constructor of a plain value takes these arguments.");
        return *empty;
    }
    const Type* found = kind == Kind::Class ? valueObject.AsClass() : &Require(valueObject.AsObject()).GetType();
    if (!found || !found->native) {
        throw Error(ErrorKind::NotSupported, "'" + valueObject.ToString() + "' has no class to make an object of.");
    }
    const Type& type = *found;
    if (args.empty()) return Value::Of(type.Create());
    for (const Member& member : type.members) {
        if (member.role != Member::Role::Constructor || member.function.parameters.size() != args.size()) continue;
        try {
            return member.function.Call(args);
        } catch (const Error& error) {
            // A cast error counts as arguments that do not fit, and the next constructor with the
            // same number of parameters is tried, in the order of `members`. Other errors go to
            // the caller.
            if (error.Kind() != ErrorKind::Cast) throw;
        }
    }
    throw Error(ErrorKind::Argument, "No constructor of '" + type.name + "' takes these arguments.");
}

std::string GetVariableName(Object& variableOwner, const Object& variable) {
    const Member* field = FindField(variableOwner.GetType(), [&](const Member& member) {
        const Value value = member.Get(&variableOwner);
        // Compares addresses, so an equal but separate object does not match.
        return value.GetKind() == Kind::Object && value.AsObject() == &variable;
    });
    return field ? field->name : "";
}

Value GetVariableValueByVariableName(Object& variableOwner, std::string_view variableName, const Type* variableType) {
    const Member* field = FindField(variableOwner.GetType(), [&](const Member& member) {
        return variableType ? &member.ValueType() == variableType : member.name == variableName;
    });
    if (field) return field->Get(&variableOwner);
    // A name that is not found raises an error, while a type that is not found gives an empty
    // value.
    if (!variableType) Throw(ErrorKind::NullReference);
    return {};
}

const Type& GetHeightestParentTypeByType(const Type& type) {
    // With C derived from B, B from A and A from `Object`, all three give A. `Object` itself has
    // no base to climb to and is returned as it is.
    return type.base && type.base != &TypeOf<Object>() ? GetHeightestParentTypeByType(*type.base) : type;
}

}  // namespace brannock::core::ReflectionHelper
