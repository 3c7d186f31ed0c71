// Everything that belongs to one environment: its global object, promise jobs, classes and wrappers.
#pragma once

#include <deque>

#include "script/binding/classes.h"
#include "script/binding/wrappers.h"
#include "script/environment.h"

namespace brannock::script {

// Shared with its callbacks, which may outlive the environment.
class Realm final : public Object {
public:
    // Native code runs a realm's scripts only inside one of these.
    class Scope {
    public:
        explicit Scope(Realm& realm);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Ref<Realm> m_realm;
        JS::Realm* m_outer;
    };

    explicit Realm(std::shared_ptr<IModuleLoader> loader);
    static Realm& Current(JSContext* cx);

    JSContext* Context() const { return m_context; }
    IModuleLoader& Loader() const { return Require(m_loader); }
    Wrappers& Identities() { return m_wrappers; }
    ClassTable& Classes() { return m_classes; }

    void AddJob(JSObject* job) { m_jobs.emplace_back(job); }
    void NoteRejection(JSObject* promise) { m_rejections.emplace_back(promise); }
    void Tick();

    // The last value that a script threw into native code.
    void KeepThrown(uint64_t serial, JS::HandleValue thrown);
    bool TakeThrown(uint64_t serial, JS::MutableHandleValue thrown);

    // Scripts that are running finish first. `IsDestroyed` is true at once.
    void Dispose();
    // Leaves the engine for good, and hands over the objects that the scripts held.
    std::vector<Ref<Object>> Detach();
    void Trace(JSTracer* tracer);

private:
    void RunNextJob();
    void ReportNextRejection();

    JSContext* const m_context = Runtime::Instance().Context();
    const std::shared_ptr<IModuleLoader> m_loader;
    JS::Heap<JSObject*> m_global;
    Wrappers m_wrappers{*this};
    ClassTable m_classes{*this};
    std::deque<JS::Heap<JSObject*>> m_jobs;
    std::deque<JS::Heap<JSObject*>> m_rejections;
    JS::Heap<JS::Value> m_thrown;
    uint64_t m_thrownSerial = 0;
    int m_openScopes = 0;
};

}  // namespace brannock::script
