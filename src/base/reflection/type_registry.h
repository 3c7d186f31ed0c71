// Where each class describes itself once, for scripts, files, cloning and the options panel:
//
//     void DescribeDoor(TypeRegistry& types) {
//         types.Class<Door, Behaviour>("Door")
//             .Field("speed", &Door::m_speed)
//             .Property("IsOpen", &Door::IsOpen, &Door::SetOpen)
//             .Method("Knock", &Door::Knock, {"times"}, {3});
//     }
//
// A class befriends its `Describe` function to describe private fields. Describing a class again adds to it.
#pragma once

#include <unordered_map>

#include "base/reflection/function.h"

namespace brannock::inline base {

// The default of a parameter.
struct DefaultArgument {
    template <class T>
    DefaultArgument(const T& given) : value(ToValue(given)) {}
    DefaultArgument(const char* text) : value(ToValue(text)) {}
    DefaultArgument(std::nullptr_t) {}

    Value value;
};

// The names of the parameters that scripts pass, one for each, so that a wrong count does not compile.
template <size_t N>
struct ParameterNames {
    constexpr ParameterNames() requires(N == 0) = default;
    template <size_t... kLengths>
    requires(sizeof...(kLengths) == N) constexpr ParameterNames(const char (&... given)[kLengths]) : names{given...} {}
    // For a mechanism that adds names of its own to those given.
    explicit constexpr ParameterNames(std::array<std::string_view, N> given) : names(given) {}

    std::array<std::string_view, N> names{};
};

// The half of `TypeBuilder` that is the same for every class.
class TypeBuilderBase {
protected:
    // Those of the last parameters.
    using Defaults = std::initializer_list<DefaultArgument>;

    explicit TypeBuilderBase(Type& type) : m_type(type) {}

    void AddFunction(std::string_view name, Member::Role role, bool isStatic, Function function, Defaults defaults,
                     std::span<const std::string_view> parameterNames = {});
    void AddProperty(std::string_view name, bool isStatic, Function getter, Function setter = {});
    void AddConstant(std::string_view name, const Type& type, Value value);
    Member& Last() { return m_type.members.back(); }

    Type& m_type;
};

// Wherever a method is taken, so is a function or lambda whose first parameter is the object.
template <class T>
class TypeBuilder : TypeBuilderBase {
public:
    explicit TypeBuilder(Type& type) : TypeBuilderBase(type) {}

    template <class... Args>
    TypeBuilder& Constructor(ParameterNames<sizeof...(Args)> names = {}, Defaults defaults = {}) {
        AddFunction("", Member::Role::Constructor, true, BindFunction(&Construct<Args...>), defaults, names.names);
        return *this;
    }
    template <class F>
    TypeBuilder& Method(std::string_view name, F method, ParameterNames<kArity<F> - 1> names = {},
                        Defaults defaults = {}) {
        AddFunction(name, Member::Role::Method, false, BindFunction(method), defaults, names.names);
        return *this;
    }
    template <class F>
    TypeBuilder& Static(std::string_view name, F function, ParameterNames<kArity<F>> names = {},
                        Defaults defaults = {}) {
        AddFunction(name, Member::Role::Method, true, BindFunction(function), defaults, names.names);
        return *this;
    }

    // Takes a data member, a getter, or a getter and a setter.
    template <class C, class V>
    requires std::is_object_v<V> TypeBuilder& Property(std::string_view name, V C::*field) {
        AddProperty(name, false, detail::FieldBinder<C, V>::Getter(field), detail::FieldBinder<C, V>::Setter(field));
        return *this;
    }
    TypeBuilder& Property(std::string_view name, auto... accessors) {
        AddProperty(name, false, BindFunction(accessors)...);
        return *this;
    }
    // Takes the address of a variable, a getter, or a getter and a setter.
    template <class V>
    requires std::is_object_v<V> TypeBuilder& StaticProperty(std::string_view name, V* variable) {
        AddProperty(name, true, detail::VariableBinder<V>::Getter(variable),
                    detail::VariableBinder<V>::Setter(variable));
        return *this;
    }
    TypeBuilder& StaticProperty(std::string_view name, auto... accessors) {
        AddProperty(name, true, BindFunction(accessors)...);
        return *this;
    }
    template <class V>
    TypeBuilder& Constant(std::string_view name, V value) {
        AddConstant(name, TypeOf<std::conditional_t<std::same_as<V, const char*>, std::string, V>>(), ToValue(value));
        return *this;
    }
    // A property that files set and cloning copies, and that scripts do not see.
    TypeBuilder& Field(std::string_view name, auto... accessors) {
        return Property(name, accessors...).Stored().Hidden();
    }

    // These change the member added last.
    TypeBuilder& Hidden() {
        Last().isExposed = false;
        return *this;
    }
    TypeBuilder& Stored() {
        Last().isStored = true;
        return *this;
    }
    TypeBuilder& ReadOnly() {
        Last().setter = {};
        return *this;
    }
    // Its last parameter, a `Value::Items`, takes the arguments left over.
    TypeBuilder& Rest() {
        Last().function.takesRest = true;
        return *this;
    }
    TypeBuilder& Annotate(std::any annotation) {
        Last().annotations.push_back(std::move(annotation));
        return *this;
    }

    // For a class whose objects own more than their own size, such as a buffer: what one of them keeps alive.
    template <auto bytes>
    TypeBuilder& Footprint() {
        m_type.footprint = [](const Object& object) -> size_t {
            return std::invoke(bytes, static_cast<const T&>(object));
        };
        return *this;
    }

    // Annotates the class itself.
    TypeBuilder& Mark(std::any annotation) {
        m_type.annotations.push_back(std::move(annotation));
        return *this;
    }

    // Makes the class a live collection; `Type::Shape` names the members that it must then have.
    template <class Element>
    TypeBuilder& AsList(std::string_view name) {
        return AsCollection(name, Type::Shape::List, nullptr, TypeOf<Element>());
    }
    template <class Key, class Element>
    TypeBuilder& AsMap(std::string_view name) {
        return AsCollection(name, Type::Shape::Map, &TypeOf<Key>(), TypeOf<Element>());
    }

private:
    friend class TypeRegistry;

    template <class... Args>
    static auto Construct(Args... args) {
        if constexpr (std::derived_from<T, Object>) {
            return MakeRef<T>(std::forward<Args>(args)...);
        } else {
            return T{std::forward<Args>(args)...};
        }
    }
    void UseDefaultConstructor() {
        if constexpr (std::default_initializable<T>) {
            m_type.create = []() -> Ref<Object> { return ToValue(Construct<>()).AsObject(); };
        }
    }
    TypeBuilder& AsCollection(std::string_view name, Type::Shape shape, const Type* key, const Type& element) {
        m_type.name = name;
        m_type.base = &TypeOf<Object>();
        m_type.shape = shape;
        m_type.key = key;
        m_type.element = &element;
        UseDefaultConstructor();
        return *this;
    }
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // A class or struct that scripts know by name. `Base` is its nearest described base.
    template <class T, class Base = Object>
    TypeBuilder<T> Class(std::string_view name) {
        return Describe<T, Base>(name, true);
    }
    // One that only files and native code name. Scripts see its objects as its nearest exposed base.
    template <class T, class Base = Object>
    TypeBuilder<T> NativeClass(std::string_view name) {
        return Describe<T, Base>(name, false);
    }
    // A class of statics only, which in C++ is a namespace.
    TypeBuilder<void> Facade(std::string_view name);

    template <class T>
    void Enum(std::string_view name, std::initializer_list<std::pair<const char*, T>> enumerators) {
        NativeEnum(name, enumerators);
        detail::MutableTypeOf<T>().isExposed = true;
    }
    template <class T>
    void NativeEnum(std::string_view name, std::initializer_list<std::pair<const char*, T>> enumerators) {
        Type& type = detail::MutableTypeOf<T>();
        for (const auto& [enumerator, value] : enumerators)
            type.enumerators.emplace_back(enumerator, static_cast<int>(value));
        Register(type, name, false);
    }

    // Names the parameters of a callback type, for the API listing. A signature is one type, whatever alias it goes
    // by, so only a signature of one meaning gets names; naming it twice, differently, is an error.
    template <class Callback>
    void CallbackParameters(std::initializer_list<std::string_view> names) {
        NameParameters(detail::MutableTypeOf<Callback>(), names);
    }

    const Type* Find(std::string_view name) const;
    // In the order of registration.
    const std::vector<const Type*>& All() const { return m_all; }
    // The class itself if it is described, or else its nearest base that is.
    const Type& NearestClass(const std::type_info& native);

private:
    friend Type& detail::NewType();
    friend void detail::DescribeClass(Type&, const std::type_info&, bool);

    template <class T, class Base>
    TypeBuilder<T> Describe(std::string_view name, bool isExposed) {
        static_assert(std::same_as<Base, Object> || std::derived_from<T, Base>);
        Type& type = detail::MutableTypeOf<T>();
        if (!std::same_as<T, Object> && !type.base) type.base = &TypeOf<Base>();
        type.isAbstract = std::is_abstract_v<T>;
        Register(type, name, isExposed);
        TypeBuilder<T> builder(type);
        builder.UseDefaultConstructor();
        return builder;
    }
    void Register(Type& type, std::string_view name, bool isExposed);
    static void NameParameters(Type& callback, std::initializer_list<std::string_view> names);
    const Type* FindDescribed(const std::type_info& native) const;

    std::deque<Type> m_types;
    std::vector<const Type*> m_all;
    std::unordered_map<std::string_view, Type*> m_byName;
    std::unordered_map<const std::type_info*, const Type*> m_byNative;
};

template <class T>
struct SelfDescribing<List<T>> {
    static void Describe(Type& type) {
        using Self = List<T>;
        TypeBuilder<Self> list(type);
        list.template AsList<T>("List")
            .Property("Count", [](Self& self) { return static_cast<int>(self.size()); })
            .Method("get", [](Self& self, int index) -> T { return At(self, index); }, {"index"})
            .Method("set", [](Self& self, int index, const T& item) { At(self, index) = item; }, {"index", "item"})
            .Method("Add", [](Self& self, const T& item) { self.push_back(item); }, {"item"})
            .Method("Insert",
                    [](Self& self, int index, const T& item) {
                        self.insert(self.begin() + CheckIndex(index, self.size() + 1), item);
                    },
                    {"index", "item"})
            .Method("RemoveAt",
                    [](Self& self, int index) { self.erase(self.begin() + CheckIndex(index, self.size())); }, {"index"})
            .Method("Clear", [](Self& self) { self.clear(); });
        if constexpr (std::equality_comparable<T>) {
            list.Method("IndexOf", [](Self& self, const T& item) { return IndexOf(self, item); }, {"item"})
                .Method("Contains", [](Self& self, const T& item) { return Contains(self, item); }, {"item"})
                .Method("Remove", [](Self& self, const T& item) { return RemoveFirst(self, item); }, {"item"});
        }
    }
};

template <class K, class V>
struct SelfDescribing<Dictionary<K, V>> {
    static void Describe(Type& type) {
        using Self = Dictionary<K, V>;
        TypeBuilder<Self>(type)
            .template AsMap<K, V>("Dictionary")
            .Property("Count", [](Self& self) { return static_cast<int>(self.size()); })
            .Property("Keys", [](Self& self) { return self.Keys(); })
            .Property("Values", [](Self& self) { return self.Values(); })
            .Method("get", [](Self& self, const K& key) -> V { return self.At(key); }, {"key"})
            .Method("set", [](Self& self, const K& key, const V& value) { self.Set(key, value); }, {"key", "value"})
            .Method("Add", [](Self& self, const K& key, const V& value) { self.Add(key, value); }, {"key", "value"})
            .Method("ContainsKey", [](Self& self, const K& key) { return self.Contains(key); }, {"key"})
            .Method("Remove", [](Self& self, const K& key) { return self.Remove(key); }, {"key"})
            .Method("Clear", [](Self& self) { self.Clear(); });
    }
};

std::vector<const std::type_info*> DirectBases(const std::type_info& native);

// The classes of `base` itself.
void DescribeBase(TypeRegistry& types);

}  // namespace brannock::inline base
