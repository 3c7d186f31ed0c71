#include "script/api_listing.h"

#include <fmt/format.h>

#include "base/reflection/type_registry.h"
#include "script/binding/exposure.h"

namespace brannock::script {
namespace {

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

// More goes in than comes out.
std::string AcceptedTypeName(const Type& type) {
    const std::string name = ScriptTypeName(type);
    if (type.kind == Kind::Long) return name + " | number";
    if (type.kind == Kind::Bytes) return name + " | ArrayBufferView";
    if (type.kind == Kind::Callback) return name + " | null";
    if (type.isStruct && type.isExposed) return fmt::format("Partial<{}>", name);
    if (!type.element) return name;

    const std::string element = ScriptTypeName(*type.element);
    if (!type.key) return fmt::format("Array<{0}> | NativeList<{0}>", element);
    return fmt::format("Map<{0}, {1}> | NativeMap<{0}, {1}>", ScriptTypeName(*type.key), element);
}

std::string DeclareParameters(const Member& member) {
    const auto parameters = ScriptParameters(member.function, member.isStatic);
    std::vector<std::string> declared;
    for (const auto& [type, isOut] : parameters) {
        if (member.function.takesRest && declared.size() + 1 == parameters.size()) {
            declared.push_back(fmt::format("...arg{}: any[]", declared.size()));
            break;
        }
        const bool isOptional = declared.size() + member.function.defaults.size() >= parameters.size();
        declared.push_back(fmt::format("arg{}{}: {}", declared.size(), isOptional ? "?" : "",
                                       isOut ? "Out<" + ScriptTypeName(*type) + ">" : AcceptedTypeName(*type)));
    }
    return Join(declared, ", ");
}

std::string DeclareMember(const Member& member) {
    if (member.role == Member::Role::Constructor) return fmt::format("constructor({})", DeclareParameters(member));
    const std::string prefix = member.isStatic ? "static " : "";
    const std::string result = ScriptTypeName(*member.function.result);
    if (member.role == Member::Role::Method) {
        return fmt::format("{}{}({}): {}", prefix, member.name, DeclareParameters(member), result);
    }
    return fmt::format("{}{}{}: {}", prefix, member.setter ? "" : "readonly ", member.name, result);
}

std::string DeclareClass(const Type& type) {
    const Type* base = VisibleBase(type);
    std::string text = "    class " + type.name + (base && base->isExposed ? " extends " + base->name : "") + " {\n";
    for (const MemberGroup& group : VisibleMembers(type)) {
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
    std::string text = fmt::format("    class {} {{\n        constructor({}?: number);\n", type.name,
                                   fmt::join(type.components, "?: number, "));
    for (const char* component : type.components) text += fmt::format("        {}: number;\n", component);
    return text + "    }\n";
}

}  // namespace

std::string DeclareApi(const TypeRegistry& types) {
    std::string text = "declare module 'native' {\n" + std::string(kCommonTypes);
    for (const Value& vector : VectorDefaults()) text += DeclareVector(*vector.ExactType());
    for (const Type* type : types.All()) {
        if (type->isExposed) text += type->kind == Kind::Object ? DeclareClass(*type) : DeclareEnum(*type);
    }
    return text + "}\n";
}

}  // namespace brannock::script
