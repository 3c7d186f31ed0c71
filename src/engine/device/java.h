// The bridge to Java: classes and objects by name, and proxies through which Java calls back.
#pragma once

#include <variant>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "base/text.h"

namespace brannock::engine {

class JavaObject;

// An argument or a result. Asking for another kind than it holds is a cast error.
class JavaValue {
public:
    using Variant = std::variant<std::nullptr_t, bool, int32_t, int64_t, std::string, Ref<JavaObject>>;

    JavaValue() = default;
    template <class T>
    requires std::convertible_to<T, Variant> JavaValue(T value) : m_value(std::move(value)) {}
    JavaValue(std::nullptr_t) {}
    JavaValue(const OptionalText& text) : m_value(text ? Variant(*text) : Variant()) {}

    const Variant& Get() const { return m_value; }
    bool IsNull() const { return m_value.index() == 0; }
    bool AsBool() const;
    int AsInt() const;
    // Null reads as the empty text.
    std::string AsText() const;
    Ref<JavaObject> AsObject() const;
    // As a log line shows it. An object gives its "toString", and null the empty text.
    std::string ToString() const;

private:
    Variant m_value;
};

using JavaArguments = std::vector<JavaValue>;

// A Java object, or a class, whose methods are then the static ones. What Java throws arrives as an `Error`.
class JavaObject : public Object {
public:
    // The name under which a class is asked for a new object.
    static constexpr const char* kConstructor = "<init>";

    explicit JavaObject(std::string className) : m_className(std::move(className)) {}

    const std::string& ClassName() const { return m_className; }
    virtual JavaValue Call(const std::string& method, const JavaArguments& arguments = {}) = 0;

private:
    std::string m_className;
};

// Implements a Java interface. Java may call it on any thread, also from inside the call that handed it over.
// A method's error is logged, and a method that is not listed does nothing.
class JavaProxy final : public JavaObject {
public:
    using Methods = OrderedMap<std::string, Delegate<void(const JavaArguments&)>>;

    static Ref<JavaObject> Create(std::string interfaceName, Methods methods);
    JavaProxy(std::string interfaceName, Methods methods);

    JavaValue Call(const std::string& method, const JavaArguments& arguments) override;

private:
    const Methods m_methods;
};

// What a back end supplies.
class JavaRuntime : public Object {
public:
    // An error for a class that does not exist.
    virtual Ref<JavaObject> FindClass(const std::string& name) = 0;
    virtual Ref<JavaObject> CurrentActivity() = 0;
};

// For the main thread.
namespace Java {

Ref<JavaObject> Class(const std::string& name);
Ref<JavaObject> New(const std::string& className, const JavaArguments& arguments);
Ref<JavaObject> CurrentActivity();

}  // namespace Java

}  // namespace brannock::engine
