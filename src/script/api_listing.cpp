/*
 * Builds the text of a TypeScript declaration file from the reflected types in a registry.
 * `DeclareApi` writes the fixed helper types first, then the lookup interfaces, the vectors, and
 * last the exposed classes and enums. Each class is assembled from its visible member groups, and
 * each member becomes one line, preceded by more precise overloads where its signature allows
 * them. The functions share no state: they only read the registry and return strings, which the
 * caller joins.
 */
#include "script/api_listing.h"

#include <fmt/format.h>

#include "base/reflection/type_registry.h"
#include "script/binding/exposure.h"

namespace brannock::script {
namespace {

// Pasted as it stands inside the module block, hence the indentation. `AcceptedTypeName`,
// `DeclareParameters` and `DeclareTypedOverloads` write the names Out, NativeList, NativeMap and
// Constructor as plain text, so a rename here must be made there too.
constexpr std::string_view kCommonTypes = R"(    type NativeClass = Function | string;
    interface Out<T> {
        value?: T;
    }
    interface NativeList<T> extends Iterable<T> {
        readonly Count: number;
        get(index: number): T;
        set(index: number, item: T): void;
        Add(item: T): void;
        Insert(index: number, item: T): void;
        RemoveAt(index: number): void;
        Clear(): void;
        IndexOf(item: T): number;
        Contains(item: T): boolean;
        Remove(item: T): boolean;
    }
    type Constructor<T> = abstract new (...args: any[]) => T;
    interface NativeMap<K, V> extends Iterable<[K, V]> {
        readonly Count: number;
        readonly Keys: Array<K>;
        readonly Values: Array<V>;
        get(key: K): V;
        set(key: K, value: V): void;
        Add(key: K, value: V): void;
        ContainsKey(key: K): boolean;
        Remove(key: K): boolean;
        Clear(): void;
    }
)";

// What the environment adds to the language's own globals.
constexpr std::string_view kGlobals = R"(declare var console: {
    log(...values: any[]): void;
    info(...values: any[]): void;
    debug(...values: any[]): void;
    warn(...values: any[]): void;
    error(...values: any[]): void;
};
)";

// A class whose objects arrive by their id, such as the records of an event, says so with a static `EventId`.
constexpr std::string_view kIdName = "EventId";

// Both the lookup by id and `DeclareMember` rely on this one test, so a class listed under an id
// also shows that id as a literal. The role is checked before the value type is asked for.
bool IsStaticId(const Member& member) {
    return member.isStatic && member.isExposed && !member.setter && member.role == Member::Role::Property &&
           member.name == kIdName && member.ValueType().kind == Kind::Int;
}

// The result points into the type's own member list, so it is good only while that list stays
// unchanged.
const Member* StaticId(const Type& type) {
    const auto found = std::ranges::find_if(type.members, IsStaticId);
    return found == type.members.end() ? nullptr : &*found;
}

// What the script API knows of every class: its name, and the id of those that have one.
struct Lookups {
    std::vector<const Type*> classes;
    std::vector<std::pair<int64_t, const Type*>> byId;
};

// Enums are exposed too, but have no place in the lookups, so only types of kind Object pass.
Lookups FindLookups(const TypeRegistry& types) {
    Lookups lookups;
    for (const Type* type : types.All()) {
        if (!type->isExposed || type->kind != Kind::Object) continue;
        lookups.classes.push_back(type);
        // The id is static, so its getter runs without an object. That happens while the listing
        // is made, so the number in the text is the one the getter gives at that moment.
        if (const Member* id = StaticId(*type)) lookups.byId.emplace_back(id->Get(nullptr).AsInteger(), type);
    }
    return lookups;
}

// A class Foo with id 7 gives `Foo: Foo;` in the first interface and `[7]: Foo;` in the second. A
// class without an id appears in the first alone.
std::string DeclareLookups(const Lookups& lookups) {
    std::string text = "    interface ClassesByName {\n";
    for (const Type* type : lookups.classes) text += fmt::format("        {0}: {0};\n", type->name);
    text += "    }\n    interface ClassesById {\n";
    for (const auto& [id, type] : lookups.byId) text += fmt::format("        [{}]: {};\n", id, type->name);
    return text + "    }\n";
}

// More goes in than comes out.
std::string AcceptedTypeName(const Type& type) {
    // Only the outermost type is widened. A list of longs accepts an array or a native list, but
    // its element keeps the plain name without `| number`.
    const std::string name = ScriptTypeName(type);
    if (type.kind == Kind::Long) return name + " | number";
    if (type.kind == Kind::Bytes) return name + " | ArrayBufferView";
    if (type.kind == Kind::Callback) return name + " | null";
    if (type.isStruct && type.isExposed) return fmt::format("Partial<{}>", name);
    if (!type.element) return name;

    const std::string element = ScriptTypeName(*type.element);
    // An element without a key means a list, an element with a key means a map.
    if (!type.key) return fmt::format("Array<{0}> | NativeList<{0}>", element);
    return fmt::format("Map<{0}, {1}> | NativeMap<{0}, {1}>", ScriptTypeName(*type.key), element);
}

std::string DeclareParameters(const Member& member) {
    const auto parameters = ScriptParameters(member.function, member.isStatic);
    std::vector<std::string> declared;
    for (const auto& [type, isOut, name] : parameters) {
        // The parameter that takes the rest is the last one, and TypeScript allows nothing after
        // it, so the loop ends here.
        if (member.function.takesRest && declared.size() + 1 == parameters.size()) {
            declared.push_back(fmt::format("...{}: any[]", name));
            break;
        }
        // `declared.size()` is the index of the current parameter, and defaults belong to the last
        // parameters. With three parameters and one default, index 1 gives 1 + 1 < 3 and is
        // required, while index 2 gives 2 + 1 >= 3 and is optional.
        const bool isOptional = declared.size() + member.function.defaults.size() >= parameters.size();
        declared.push_back(fmt::format("{}{}: {}", name, isOptional ? "?" : "",
                                       isOut ? "Out<" + ScriptTypeName(*type) + ">" : AcceptedTypeName(*type)));
    }
    return Join(declared, ", ");
}

// A lookup by class gives that class; a handler of a record chosen by its id gets that record's class.
std::vector<std::string> DeclareTypedOverloads(const Member& member) {
    // Returns an empty list for a member that fits neither pattern; the caller then writes the
    // plain declaration alone.
    const auto parameters = ScriptParameters(member.function, member.isStatic);
    const Type& result = *member.function.result;
    const std::string prefix = member.isStatic ? "static " : "";
    // One class parameter and an object result: the first overload takes the class by name, the
    // second by its constructor.
    if (parameters.size() == 1 && parameters[0].type->kind == Kind::Class && result.kind == Kind::Object) {
        const std::string name = ScriptTypeName(result);
        return {fmt::format("{}{}<K extends keyof ClassesByName>(type: K): ClassesByName[K] & {}", prefix, member.name,
                            name),
                fmt::format("{}{}<T extends {}>(type: Constructor<T>): T", prefix, member.name, name)};
    }
    if (parameters.size() != 2 || parameters[0].type->kind != Kind::Int || parameters[1].type->kind != Kind::Callback)
        return {};
    // The handler must take a sender and then an object. The second parameter is the one whose
    // type is replaced by the class found under the id.
    const Type& handler = *parameters[1].type;
    if (handler.parameters.size() != 2 || handler.parameters[1]->kind != Kind::Object) return {};
    return {
        fmt::format("{}{}<Id extends keyof ClassesById>(id: Id, handler: ((sender: {}, e: ClassesById[Id]) => {}) | "
                    "null): {}",
                    prefix, member.name, ScriptTypeName(*handler.parameters[0]),
                    ScriptTypeName(handler.result ? *handler.result : TypeOf<void>()), ScriptTypeName(result))};
}

// Constructors go first because they are written without a result type, a name or a prefix.
std::string DeclareMember(const Member& member) {
    if (member.role == Member::Role::Constructor) return fmt::format("constructor({})", DeclareParameters(member));
    const std::string prefix = member.isStatic ? "static " : "";
    const std::string result = ScriptTypeName(*member.function.result);
    if (member.role == Member::Role::Method) {
        return fmt::format("{}{}({}): {}", prefix, member.name, DeclareParameters(member), result);
    }
    // An id is a constant, so that a handler can be told the class of what comes with it.
    if (IsStaticId(member)) return fmt::format("static readonly {}: {}", member.name, member.Get(nullptr).AsInteger());
    // What remains is a property. It is typed by the result of its getter and is readonly when it
    // has no setter.
    return fmt::format("{}{}{}: {}", prefix, member.setter ? "" : "readonly ", member.name, result);
}

std::string DeclareClass(const Type& type) {
    const Type* base = VisibleBase(type);
    // A base that is not exposed gets no declaration of its own, so naming it in `extends` would
    // leave the text referring to an unknown class.
    std::string text = "    class " + type.name + (base && base->isExposed ? " extends " + base->name : "") + " {\n";
    for (const MemberGroup& group : VisibleMembers(type)) {
        // TypeScript takes the first overload that fits, so the typed ones of the whole group must
        // stand before the general ones.
        for (const Member* member : group) {
            if (member->role != Member::Role::Method) continue;
            for (const std::string& overload : DeclareTypedOverloads(*member)) text += "        " + overload + ";\n";
        }
        for (const Member* member : group) text += "        " + DeclareMember(*member) + ";\n";
    }
    return text + "    }\n";
}

std::string DeclareEnum(const Type& type) {
    std::string text = "    enum " + type.name + " {\n";
    for (const auto& [name, number] : type.enumerators) text += fmt::format("        {} = {},\n", name, number);
    return text + "    }\n";
}

std::string DeclareVector(const Type& type) {
    // The separator carries the type of every component but the last, whose type stands in the
    // format string. Components x and y give `constructor(x?: number, y?: number)`.
    std::string text = fmt::format("    class {} {{\n        constructor({}?: number);\n", type.name,
                                   fmt::join(type.components, "?: number, "));
    for (const char* component : type.components) text += fmt::format("        {}: number;\n", component);
    return text + "    }\n";
}

}  // namespace

std::string DeclareApi(const TypeRegistry& types) {
    std::string text = std::string(kGlobals) + "declare module 'native' {\n" + std::string(kCommonTypes);
    text += DeclareLookups(FindLookups(types));
    // Vectors are taken from their default values, apart from the loop over the registry.
    for (const Value& vector : VectorDefaults()) text += DeclareVector(*vector.ExactType());
    for (const Type* type : types.All()) {
        // Any exposed type that is not an object is written as an enum, so exposing a further kind
        // needs a branch here.
        if (type->isExposed) text += type->kind == Kind::Object ? DeclareClass(*type) : DeclareEnum(*type);
    }
    return text + "}\n";
}

}  // namespace brannock::script
