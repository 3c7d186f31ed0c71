#include "base/reflection/type.h"

#include "base/number.h"

namespace brannock::inline base {

Value Function::Call(Value::Items arguments) const {
    if (takesRest && arguments.size() + 1 >= parameters.size()) {
        const auto rest = arguments.begin() + std::ssize(parameters) - 1;
        Value::Items surplus(std::make_move_iterator(rest), std::make_move_iterator(arguments.end()));
        arguments.erase(rest, arguments.end());
        arguments.push_back(Value::Array(std::move(surplus)));
    }
    if (arguments.size() > parameters.size() || arguments.size() + defaults.size() < parameters.size()) {
        throw Error(ErrorKind::Argument, "Wrong number of arguments.");
    }
    arguments.insert(arguments.end(), defaults.end() - (std::ssize(parameters) - std::ssize(arguments)),
                     defaults.end());
    return (*this)(arguments);
}

Value Member::Get(Object* object) const {
    Value self = Value::Of(object);
    return function({&self, isStatic ? 0u : 1u});
}

void Member::Set(Object* object, Value value) const {
    if (!setter) throw Error(ErrorKind::NotSupported, name + " is read-only.");
    Value arguments[] = {Value::Of(object), std::move(value)};
    setter(std::span(arguments).subspan(isStatic ? 1 : 0));
}

bool Type::IsA(const Type& other) const { return this == &other || (base && base->IsA(other)); }

const Member* Type::FindMember(std::string_view memberName) const {
    for (const Member& member : members) {
        if (member.name == memberName) return &member;
    }
    return base ? base->FindMember(memberName) : nullptr;
}

const std::vector<const Member*>& Type::StoredMembers() const {
    if (!storedMembersCache) {
        storedMembersCache = base ? base->StoredMembers() : std::vector<const Member*>();
        for (const Member& member : members) {
            if (member.isStored) storedMembersCache->push_back(&member);
        }
    }
    return *storedMembersCache;
}

Ref<Object> Type::Create() const {
    if (!create) throw Error(ErrorKind::NotSupported, "An object of the class '" + name + "' cannot be made.");
    return create();
}

Ref<Object> Type::CreateCollection(const Value& contents) const {
    const Value collection = Value::Of(Create());
    const Function& add = Require(FindMember(shape == Shape::List ? "Add" : "set")).function;
    if (shape == Shape::List) {
        for (const Value& item : contents.AsArray()) add.Call({collection, item});
    } else {
        for (const auto& [entryKey, value] : contents.AsMap()) add.Call({collection, entryKey, value});
    }
    return collection.AsObject();
}

Value Type::Contents(Object& collection) const {
    const Value self = Value::Of(collection);
    const Function& get = Require(FindMember("get")).function;
    if (shape == Shape::List) {
        Value::Items items(Require(FindMember("Count")).Get(&collection).AsInteger());
        for (int i = 0; i < std::ssize(items); ++i) items[i] = get.Call({self, Value::Int(i)});
        return Value::Array(std::move(items));
    }
    const Value keys = Require(FindMember("Keys")).Get(&collection);
    Value::Entries entries;
    for (const Value& entryKey : keys.AsArray()) entries.emplace_back(entryKey, get.Call({self, entryKey}));
    return Value::Map(std::move(entries));
}

std::string Type::EnumName(int64_t number) const {
    for (const auto& [enumerator, value] : enumerators) {
        if (value == number) return enumerator;
    }
    return ToText(number);
}

std::optional<int64_t> Type::EnumValue(std::string_view enumerator) const {
    for (const auto& [candidate, value] : enumerators) {
        if (candidate == enumerator) return value;
    }
    return std::nullopt;
}

}  // namespace brannock::inline base
