/*
 * Checks the kind of a Java value when it is read, runs a proxy's functions when Java calls them,
 * and looks up classes through the runtime in `Device()`. The back end has to put that runtime in
 * place before the functions of `Java` are called.
 */
#include "engine/device/java.h"

#include "base/log.h"
#include "base/number.h"
#include "engine/device/device.h"

namespace brannock::engine {
namespace {

template <class T>
const T& Expect(const JavaValue::Variant& value) {
    if (!std::holds_alternative<T>(value)) Throw(ErrorKind::Cast);
    return std::get<T>(value);
}

}  // namespace

bool JavaValue::AsBool() const { return Expect<bool>(m_value); }

// Only the 32-bit kind passes: an `int64_t` that would fit is still a cast error, and so is null.
int JavaValue::AsInt() const { return Expect<int32_t>(m_value); }

std::string JavaValue::AsText() const { return IsNull() ? "" : Expect<std::string>(m_value); }

Ref<JavaObject> JavaValue::AsObject() const { return IsNull() ? nullptr : Expect<Ref<JavaObject>>(m_value); }

std::string JavaValue::ToString() const {
    const auto text = [&]<class T>(const T& value) -> std::string {
        if constexpr (std::integral<T>) {
            return ToText(value);
        } else if constexpr (std::same_as<T, Ref<JavaObject>>) {
            // A value of the object kind can hold an empty reference, which `IsNull` does not
            // report, hence the test.
            return value ? value->Call("toString").AsText() : "";
        } else {
            return AsText();
        }
    };
    return std::visit(text, m_value);
}

Ref<JavaObject> JavaProxy::Create(std::string interfaceName, Methods methods) {
    return MakeRef<JavaProxy>(std::move(interfaceName), std::move(methods));
}

JavaProxy::JavaProxy(std::string interfaceName, Methods methods)
    : JavaObject(std::move(interfaceName)), m_methods(std::move(methods)) {}

// Gives null whether the method ran, failed or is not listed, so Java gets no result from a proxy.
JavaValue JavaProxy::Call(const std::string& method, const JavaArguments& arguments) {
    if (const auto* found = m_methods.Find(method)) Guarded([&] { (*found)(arguments); });
    return {};
}

Ref<JavaObject> Java::Class(const std::string& name) { return Device().java->FindClass(name); }

Ref<JavaObject> Java::New(const std::string& className, const JavaArguments& arguments) {
    return Class(className)->Call(JavaObject::kConstructor, arguments).AsObject();
}

Ref<JavaObject> Java::CurrentActivity() { return Device().java->CurrentActivity(); }

}  // namespace brannock::engine
