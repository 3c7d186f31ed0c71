// The one SpiderMonkey context of the process, and the small tools that every use of it needs.
#pragma once

#include <thread>
#include <unordered_map>

#include <js/Conversions.h>
#include <js/Promise.h>
#include <jsapi.h>
#include <jsfriendapi.h>

#include "base/object.h"

namespace brannock::script {

class Realm;

// Starts on first use and stops at exit. It is never destroyed, so other statics may hold environments and callbacks.
class Runtime final : JS::JobQueue {
public:
    static Runtime& Instance();

    JSContext* Context() const { return m_context; }
    bool IsOwnThread() const { return std::this_thread::get_id() == m_thread; }
    // The property key of a string literal.
    JS::HandleId Key(const char* literal);

    void Add(Realm& realm) { m_realms.push_back(&realm); }
    void Remove(Realm& realm) { std::erase(m_realms, &realm); }

private:
    Runtime();
    void WatchCollections();
    void Stop();

    JSObject* getIncumbentGlobal(JSContext* cx) override { return JS::CurrentGlobalOrNull(cx); }
    bool enqueuePromiseJob(JSContext* cx, JS::HandleObject promise, JS::HandleObject job, JS::HandleObject site,
                           JS::HandleObject global) override;
    // Each realm runs its own jobs; these three serve only a debugger.
    void runJobs(JSContext*) override {}
    bool empty() const override { return true; }
    js::UniquePtr<SavedJobQueue> saveJobQueue(JSContext*) override { return nullptr; }

    JSContext* m_context = nullptr;
    const std::thread::id m_thread = std::this_thread::get_id();
    std::vector<Realm*> m_realms;
    std::unordered_map<const char*, JS::PropertyKey> m_keys;
    // What scripts still held at exit. Its destructors could need statics that are gone by then.
    std::vector<Ref<Object>> m_heldAtExit;
};

// Takes the pending script exception and throws it as an `Error`.
[[noreturn]] void ThrowPending(JSContext* cx);
// The reverse, for use in a catch block. What a script threw is thrown again as the very same value.
void SetPending(JSContext* cx, const std::exception& error);
// The message, place and stack of a thrown value. `stack` may be null.
std::string DescribeThrown(JSContext* cx, JS::HandleValue thrown, JS::HandleObject stack);

// Passes on the result of an engine call, unless that is false or null.
template <class T>
T Check(JSContext* cx, T result) {
    if (!result) ThrowPending(cx);
    return result;
}

// Runs native code on behalf of the engine, through whose frames no C++ exception may pass.
bool Shielded(JSContext* cx, auto&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        SetPending(cx, error);
        return false;
    }
}

template <void (*Body)(JSContext*, const JS::CallArgs&)>
bool Native(JSContext* cx, unsigned count, JS::Value* values) {
    return Shielded(cx, [&] { Body(cx, JS::CallArgsFromVp(count, values)); });
}

// A function that carries a value, which `DataOf` reads.
JSObject* NewFunction(JSContext* cx, JSNative native, const char* name, JS::HandleValue data, unsigned flags = 0);
JSObject* NewFunction(JSContext* cx, JSNative native, const char* name, const void* data, unsigned flags = 0);
inline const JS::Value& DataOf(JSObject& function) { return js::GetFunctionNativeReserved(&function, 0); }

std::string ReadText(JSContext* cx, JSString* text);
JSString* NewText(JSContext* cx, std::string_view text);
void Evaluate(JSContext* cx, std::string_view source, const std::string& fileName, JS::MutableHandleValue result);

}  // namespace brannock::script
