// Identity across the border: one wrapper for each native object, and one stand-in for each script object.
#pragma once

#include <unordered_set>

#include "base/reflection/value.h"
#include "script/runtime/runtime.h"

namespace brannock::script {

// A script's function or object while native code holds it. It may be dropped on any thread, and at any time.
class StandIn final : public Callable {
public:
    StandIn(Realm& realm, uint64_t id);
    Value Invoke(const Type& signature, std::span<Value> arguments) override;

private:
    friend class Wrappers;

    Ref<Object> m_realm;
    uint64_t m_id;
};

class Wrappers {
public:
    explicit Wrappers(Realm& realm) : m_realm(realm) {}

    // The object's wrapper, or the script's own object for one of this realm's stand-ins.
    JSObject* Wrap(Object& object);
    // The same for an object that `new` has just made, possibly for a script's subclass.
    JSObject* WrapConstructed(Object& object, const JS::CallArgs& args);
    // Null for anything but a wrapper.
    static Object* Unwrap(const JS::Value& value);

    // Keeps the object's wrapper, and what a script left on it, for as long as native code also holds the object.
    void Preserve(const Object& object) { m_preserved.insert(&object); }

    Ref<StandIn> Hold(JS::HandleObject object);
    // Null unless the object is one of this realm's stand-ins.
    JSObject* Original(const Object& object) const;

    // Releasing an object runs its destructor, which may do anything, so these are called only where a script could be.
    void Tidy() {
        if (m_needsTidying) TidyNow();
    }
    void Collect();

    // The steps of a collection. None of them releases a wrapped object.
    void ForgetUnused();
    void Trace(JSTracer* tracer);
    void Sweep(JSTracer* tracer);

    std::vector<Ref<Object>> Clear();

private:
    // The engine counts what wrapped objects keep, but not the entries of these tables, so this many new entries also
    // start a collection.
    static constexpr size_t kAllowance = 50'000;

    struct Pair {
        Ref<Object> native;
        JS::Heap<JSObject*> script;
    };

    JSObject* Remember(Object& object, JSObject* wrapper);
    size_t Count() const { return m_wrappers.size() + m_standIns.size(); }
    void TidyNow();

    Realm& m_realm;
    // Weak towards the wrapper.
    std::unordered_map<const Object*, Pair> m_wrappers;
    std::unordered_map<uint64_t, Pair> m_standIns;
    // Among the wrapped objects.
    std::unordered_set<const Object*> m_preserved;
    // A `WeakMap` from script object to the id of its stand-in. Addresses cannot serve, since objects move.
    JS::Heap<JSObject*> m_ids;
    uint64_t m_lastId = 0;
    std::vector<Ref<Object>> m_dropped;
    size_t m_limit = kAllowance;
    bool m_needsTidying = false;
};

}  // namespace brannock::script
