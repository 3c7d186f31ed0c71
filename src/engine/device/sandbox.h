// The desktop's back end of the device services. It reaches nothing outside the process, keeps a journal of the
// calls, and answers as a test device would. "Settings/Sandbox.json" sets it up and tells it what to refuse.
#pragma once

#include "base/file.h"
#include "base/json_record.h"
#include "engine/device/java.h"

namespace brannock::engine {

namespace Sandbox {

// Fills in `Device()` until the application shuts down. Needs the resource folders. An empty path means no journal.
void Install(const Path& journalFile = {});

const Json& Settings();
// Whether the settings list that request under "refuse".
bool Refuses(std::string_view request);

// Runs the job on the sandbox's thread, after those given before. The next frame waits for it, so that a run with
// a fixed step cannot outpace its answers.
void OnWorker(Action job);
// Waits for those jobs now.
void Settle();
// Calls a proxy in that way.
void Answer(const JavaValue& proxy, const std::string& method, JavaArguments arguments = {});

// Adds a line to the journal. `writeArguments` is not called when there is no journal.
void Record(std::string_view service, std::string_view call, const Delegate<void(JsonWriter&)>& writeArguments);
template <class... Args>
void Journal(std::string_view service, std::string_view call, const Args&... arguments) {
    Record(service, call, [&]([[maybe_unused]] JsonWriter& writer) { (WriteJson(writer, arguments), ...); });
}

}  // namespace Sandbox

// A Java class or object of the sandbox. Every call goes into the journal, and one that it lacks is an error.
class SandboxObject : public JavaObject {
public:
    using JavaObject::JavaObject;

    // The one object that stands for the class of that name; asking for it makes the class exist.
    static SandboxObject& Class(const std::string& name);
    // An object that is no more than its text.
    static Ref<JavaObject> OfText(const std::string& className, const std::string& text);

    // Takes a function of the arguments, with or without a result.
    template <class F>
    SandboxObject& On(const std::string& method, F function) {
        m_methods[method].run = [function](const JavaArguments& arguments) -> JavaValue {
            if constexpr (std::is_void_v<decltype(function(arguments))>) {
                function(arguments);
                return JavaValue();
            } else {
                return function(arguments);
            }
        };
        return *this;
    }
    template <class Owner, class F>
    SandboxObject& On(const std::string& method, const Ref<Owner>& owner, F function) {
        return On(method, [=](const JavaArguments& arguments) { return ((*owner).*function)(arguments); });
    }
    // Methods that do nothing.
    SandboxObject& Accept(std::initializer_list<const char*> methods);
    // Keeps a credential out of the journal.
    SandboxObject& Mask(const std::string& method, size_t argument);
    // Keeps the credentials within the texts of every argument out of the journal; the call is given them as they are.
    SandboxObject& MaskTexts(Delegate<std::string(std::string_view)> mask);

    JavaValue Call(const std::string& method, const JavaArguments& arguments) override;

    // What "toString" gives and the journal shows: a text, or the items of an array. Otherwise it is the class name.
    OptionalText text;
    std::optional<JavaArguments> items;

private:
    struct Method {
        Delegate<JavaValue(const JavaArguments&)> run;
        std::vector<size_t> maskedArguments;
    };

    OrderedMap<std::string, Method> m_methods;
    Delegate<std::string(std::string_view)> m_maskTexts;
};

// The steps of `Sandbox::Install`.
void InstallSandboxJava();
void InstallSandboxServices();
// Reads what the services take from the settings, and fails where a member is not of its kind.
void CheckSandboxSettings();

}  // namespace brannock::engine
