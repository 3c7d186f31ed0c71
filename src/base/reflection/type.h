// What is known at run time about a type and its members. `TypeRegistry` fills these in.
#pragma once

#include <any>
#include <deque>
#include <typeinfo>

#include "base/reflection/value.h"

namespace brannock::inline base {

struct Parameter {
    const Type* type = nullptr;
    // A reference that the function writes. Its argument is ignored, and holds the result after the call.
    bool isOut = false;
    // As the code names it, for the API listing. The object of an instance member has none.
    std::string_view name;
};

// A native function that can be called with values. The object of an instance member is the first argument.
struct Function {
    // Takes exactly one value for each parameter.
    Value operator()(std::span<Value> arguments) const { return thunk(target.data(), arguments.data()); }
    // Fills in the defaults, and refuses a wrong number of arguments.
    Value Call(Value::Items arguments) const;
    explicit operator bool() const { return thunk != nullptr; }

    std::vector<Parameter> parameters;
    const Type* result = nullptr;
    // Of the last parameters.
    Value::Items defaults;
    // The last parameter, a list of values, takes the arguments left over, none or any number.
    bool takesRest = false;

    Value (*thunk)(const std::byte* target, Value* arguments) = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> target{};
    // Of a function that returns nothing and takes only numbers of at most 32 bits, which a script calls most often
    // on every frame: the same call, with each argument a double that the parameter's type holds exactly.
    void (*numbersThunk)(const std::byte* target, const double* arguments) = nullptr;
};

// Marks that a class or a member carries for whoever looks for them, such as an option's label.
struct Annotated {
    template <class T>
    const T* Annotation() const {
        for (const std::any& annotation : annotations) {
            if (const T* found = std::any_cast<T>(&annotation)) return found;
        }
        return nullptr;
    }

    std::vector<std::any> annotations;
};

struct Member : Annotated {
    enum class Role { Constructor, Method, Property };

    // For a property. A static one ignores the object.
    const Type& ValueType() const { return *function.result; }
    Value Get(Object* object) const;
    void Set(Object* object, Value value) const;

    std::string name;
    Role role = Role::Method;
    bool isStatic = false;
    // Scripts may see it.
    bool isExposed = true;
    // Files set it, and cloning copies it.
    bool isStored = false;
    // The constructor, the method or the getter. Overloads are members with one name.
    Function function;
    Function setter;
};

struct Type : Annotated {
    // Live collections. A list has Count, get, set and Add; a map has Count, Keys, get and set.
    enum class Shape { Plain, List, Map };

    bool IsA(const Type& other) const;
    // The first member of that name, here or in a base.
    const Member* FindMember(std::string_view memberName) const;
    // Those of the bases first.
    const std::vector<const Member*>& StoredMembers() const;

    // A new object from the default constructor; a not-supported error when the class has none.
    Ref<Object> Create() const;
    // A new live collection of this type, filled from an array or a map.
    Ref<Object> CreateCollection(const Value& contents) const;
    // What a live collection of this type holds, as an array or a map.
    Value Contents(Object& collection) const;

    bool IsEnum() const { return !enumerators.empty(); }
    // The member's name, or the number when no member has it.
    std::string EnumName(int64_t number) const;
    std::optional<int64_t> EnumValue(std::string_view enumerator) const;

    Kind kind = Kind::Null;
    std::string name;
    // Scripts find the class or enum under its name.
    bool isExposed = false;
    // Null is a value of this type.
    bool isNullable = false;

    // Int: the range. Long: `min` is 0 for an unsigned one.
    int64_t min = 0, max = 0;
    std::vector<std::pair<std::string, int64_t>> enumerators;
    // Vector: the names of its floats.
    std::vector<const char*> components;
    // Array, Map and live collections.
    const Type* key = nullptr;
    const Type* element = nullptr;
    // Callback. The names are for the API listing, and may be absent.
    std::vector<const Type*> parameters;
    std::vector<std::string_view> parameterNames;
    const Type* result = nullptr;

    // Object. A facade has no `native` class; a struct is one that is boxed, and copied where an object is shared.
    const std::type_info* native = nullptr;
    const Type* base = nullptr;
    bool isStruct = false;
    // A class that only declares what others implement: nothing can be made of it.
    bool isAbstract = false;
    Shape shape = Shape::Plain;
    std::deque<Member> members;
    Ref<Object> (*create)() = nullptr;
    // The native bytes that one of its objects keeps alive: the class's own size, unless the class says more.
    size_t (*footprint)(const Object&) = nullptr;

    mutable std::optional<std::vector<const Member*>> storedMembersCache;
};

}  // namespace brannock::inline base
