// The sandbox's Java objects, and the few classes of Java's own library that the client uses.
#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/device/sandbox.h"

namespace brannock::engine {
namespace {

// `FindClass` only finds: a class exists once `SandboxObject::Class` has put it into `classes`,
// and any other name fails as it would in Java.
class SandboxRuntime final : public JavaRuntime {
public:
    Ref<JavaObject> FindClass(const std::string& name) override {
        if (!classes.Contains(name)) throw Error("java.lang.ClassNotFoundException: " + name);
        return classes.At(name);
    }
    Ref<JavaObject> CurrentActivity() override { return m_activity; }

    OrderedMap<std::string, Ref<SandboxObject>> classes;

private:
    Ref<JavaObject> m_activity = MakeRef<SandboxObject>("android.app.Activity");
};

// Declared ahead because an array's items are arguments themselves, and may be arrays again.
void WriteArgument(JsonWriter& writer, const JavaValue& argument);

// Items win over a text, and an object with neither shows its class, so the activity appears as
// "<android.app.Activity>".
void WriteObject(JsonWriter& writer, const Ref<JavaObject>& object) {
    const Ref<SandboxObject> ours = object.As<SandboxObject>();
    if (ours && ours->items) {
        writer.BeginArray();
        for (const JavaValue& item : *ours->items) WriteArgument(writer, item);
        writer.EndArray();
    } else if (ours && ours->text) {
        writer.Text(*ours->text);
    } else {
        object ? writer.Text("<" + object->ClassName() + ">") : writer.Null();
    }
}

void WriteArgument(JsonWriter& writer, const JavaValue& argument) {
    const auto write = [&]<class T>(const T& value) {
        if constexpr (std::same_as<T, std::nullptr_t>) {
            writer.Null();
        } else if constexpr (std::same_as<T, Ref<JavaObject>>) {
            WriteObject(writer, value);
        } else {
            WriteJson(writer, value);
        }
    };
    std::visit(write, argument.Get());
}

// Parsing only tests the text, which is kept as it was given: "{}" passes, while "[1]" is an
// error.
Ref<JavaObject> NewJsonObject(const JavaArguments& arguments) {
    const std::string text = At(arguments, 0).AsText();
    if (!Json::Parse(text).IsObject()) throw Error(ErrorKind::Format, "org.json.JSONException: not an object");
    return SandboxObject::OfText("org.json.JSONObject", text);
}

Ref<JavaObject> NewArray(const JavaArguments& arguments) {
    const auto array = MakeRef<SandboxObject>(At(arguments, 0).AsObject()->ClassName() + "[]");
    // The count makes that many null items: "java.lang.String" and 3 give a "java.lang.String[]"
    // of three nulls.
    array->items.emplace(At(arguments, 1).AsInt());
    return array;
}

// Takes the array, the index and the value. The array is changed in place, so everyone who holds
// it sees the new item.
void SetArrayItem(const JavaArguments& arguments) {
    At(Require(At(arguments, 0).AsObject().As<SandboxObject>()->items), At(arguments, 1).AsInt()) = At(arguments, 2);
}

}  // namespace

// Needs the runtime of `InstallSandboxJava`. The map gives an empty reference for a new name,
// which is filled here. The runtime keeps the object, so the result stays valid while that runtime
// lives.
SandboxObject& SandboxObject::Class(const std::string& name) {
    Ref<SandboxObject>& found = Device().java.As<SandboxRuntime>()->classes[name];
    if (!found) found = MakeRef<SandboxObject>(name);
    return *found;
}

Ref<JavaObject> SandboxObject::OfText(const std::string& className, const std::string& text) {
    const auto object = MakeRef<SandboxObject>(className);
    object->text = text;
    return object;
}

SandboxObject& SandboxObject::Accept(std::initializer_list<const char*> methods) {
    for (const char* method : methods) On(method, [](const JavaArguments&) {});
    return *this;
}

// The method must have been added by `On` or `Accept` before. `argument` counts from 0. Adding the
// method again replaces its function and keeps its masks.
SandboxObject& SandboxObject::Mask(const std::string& method, size_t argument) {
    m_methods.At(method).maskedArguments.push_back(argument);
    return *this;
}

SandboxObject& SandboxObject::MaskTexts(Delegate<std::string(std::string_view)> mask) {
    m_maskTexts = std::move(mask);
    return *this;
}

// Looks the method up, journals the call, and only then refuses or runs it. A refused call
// therefore has its line in the journal, while a call to a missing method has none.
JavaValue SandboxObject::Call(const std::string& method, const JavaArguments& arguments) {
    // Proxies ask for this on the worker, so it must stay clear of the journal.
    if (method == "toString") return text.value_or(ClassName());

    const Method* found = m_methods.Find(method);
    if (!found) throw Error(fmt::format("java.lang.NoSuchMethodError: {}.{}", ClassName(), method));
    Sandbox::Record(ClassName(), method, [&](JsonWriter& writer) {
        for (size_t i = 0; i < arguments.size(); ++i) {
            // A masked position comes first and hides the argument whatever its kind, so
            // `m_maskTexts` never sees it.
            if (Contains(found->maskedArguments, i)) {
                WriteArgument(writer, "***");
            } else if (const auto* text = std::get_if<std::string>(&arguments[i].Get()); text && m_maskTexts) {
                WriteArgument(writer, m_maskTexts(*text));
            } else if (const auto* object = std::get_if<Ref<JavaObject>>(&arguments[i].Get());
                       object && m_maskTexts && object->As<SandboxObject>() && object->As<SandboxObject>()->text) {
                // An object made of a text, such as a JSON object, would show that text in the
                // journal, so it is masked like a plain one.
                WriteArgument(writer, m_maskTexts(*object->As<SandboxObject>()->text));
            } else {
                WriteArgument(writer, arguments[i]);
            }
        }
    });
    // The name to list under "refuse" joins class and method, as in "java.lang.String.<init>" for
    // a new string.
    const std::string fullName = ClassName() + "." + method;
    if (Sandbox::Refuses(fullName)) throw Error("java.lang.RuntimeException: " + fullName + " was refused");
    return found->run(arguments);
}

void InstallSandboxJava() {
    // Has to come first, as `SandboxObject::Class` adds its classes to this runtime.
    Device().java = MakeRef<SandboxRuntime>();
    SandboxObject::Class("java.lang.String").On(JavaObject::kConstructor, [](const JavaArguments& arguments) {
        return SandboxObject::OfText("java.lang.String", At(arguments, 0).AsText());
    });
    SandboxObject::Class("java.lang.reflect.Array").On("newInstance", NewArray).On("set", SetArrayItem);
    SandboxObject::Class("org.json.JSONObject").On(JavaObject::kConstructor, NewJsonObject);
}

}  // namespace brannock::engine
