/*
 * Pairs native objects with script objects in both directions and keeps each pair's identity.
 * `m_wrappers` maps a native object to the wrapper scripts see, and `m_standIns` maps a script
 * object's id to the `StandIn` native code holds. During a collection `Trace` marks what must live
 * and `Sweep` moves the natives of dead wrappers to `m_dropped`; `TidyNow` releases them later.
 * Adding pairs only raises `m_needsTidying` and does not collect by itself.
 */
#include "script/binding/wrappers.h"

#include <js/MemoryFunctions.h>
#include <js/Object.h>
#include <js/WeakMap.h>

#include "script/binding/calls.h"
#include "script/binding/conversions.h"
#include "script/binding/exposure.h"
#include "script/runtime/realm.h"

namespace brannock::script {
namespace {

enum Slot : uint32_t { kObject, kFootprint, kSlots };

// The table owns the reference to the object. The engine counts the native bytes that a wrapper keeps alive toward
// its next collection, so a script that makes native objects in a loop sets off collections as it would with its own;
// the finalizer takes them off the count again.
void Finalize(JS::GCContext*, JSObject* wrapper) {
    const JS::Value footprint = JS::GetReservedSlot(wrapper, kFootprint);
    // The slot is still undefined in a wrapper that `Remember` turned away, which was never
    // counted and must not be taken off.
    if (footprint.isNumber()) {
        JS::RemoveAssociatedMemory(wrapper, static_cast<size_t>(footprint.toNumber()), JS::MemoryUse::Embedding1);
    }
}

constexpr JSClassOps kWrapperOperations = {.finalize = Finalize};
// A class with a finalizer is made outside the nursery, where counted memory must be.
constexpr JSClass kWrapperClass = {"NativeObject", JSCLASS_HAS_RESERVED_SLOTS(kSlots) | JSCLASS_FOREGROUND_FINALIZE,
                                   &kWrapperOperations};

void CountFootprint(JSObject* wrapper, const Object& object) {
    const auto footprint = object.GetType().footprint;
    const size_t bytes = footprint ? footprint(object) : 0;
    // The size is measured once and stored, since the object may grow or shrink later and the
    // finalizer must subtract exactly what was added.
    JS::SetReservedSlot(wrapper, kFootprint, JS::NumberValue(static_cast<double>(bytes)));
    JS::AddAssociatedMemory(wrapper, bytes, JS::MemoryUse::Embedding1);
}

}  // namespace

StandIn::StandIn(Realm& realm, uint64_t id) : m_realm(realm), m_id(id) {}

Value StandIn::Invoke(const Type& signature, std::span<Value> arguments) {
    if (!m_realm) return ZeroOf(*signature.result);
    Realm& realm = static_cast<Realm&>(*m_realm);
    const Realm::Scope scope(realm);
    const JS::RootedObject function(realm.Context(), realm.Identities().Original(*this));
    return CallScript(realm, function, *signature.result, arguments);
}

JSObject* Wrappers::Wrap(Object& object) {
    if (const auto found = m_wrappers.find(&object); found != m_wrappers.end()) return found->second.script;
    if (JSObject* original = Original(object)) return original;

    JSContext* cx = m_realm.Context();
    const JS::RootedObject prototype(cx, m_realm.Classes().Prototype(VisibleClass(object.GetType())));
    return Remember(object, Check(cx, JS_NewObjectWithGivenProto(cx, &kWrapperClass, prototype)));
}

JSObject* Wrappers::WrapConstructed(Object& object, const JS::CallArgs& args) {
    JSContext* cx = m_realm.Context();
    // Takes the prototype from `new.target`, so an instance of a script class that extends a
    // native one gets the methods of the script class.
    return Remember(object, Check(cx, JS_NewObjectForConstructor(cx, &kWrapperClass, args)));
}

JSObject* Wrappers::Remember(Object& object, JSObject* wrapper) {
    // A constructor may already have shown its object to a script.
    const auto [entry, isNew] = m_wrappers.try_emplace(&object);
    // The earlier wrapper stays the only one. The new one is left with empty slots and is
    // collected.
    if (!isNew) return entry->second.script;

    JS::SetReservedSlot(wrapper, kObject, JS::PrivateValue(&object));
    CountFootprint(wrapper, object);
    entry->second.native = &object;
    entry->second.script = wrapper;
    m_needsTidying |= Count() > m_limit;
    return wrapper;
}

Object* Wrappers::Unwrap(const JS::Value& value) {
    // The address of the class identifies a wrapper, so a proxy around one does not count. A
    // wrapper with empty slots yields null.
    if (!value.isObject() || JS::GetClass(&value.toObject()) != &kWrapperClass) return nullptr;
    return JS::GetMaybePtrFromReservedSlot<Object>(&value.toObject(), kObject);
}

Ref<StandIn> Wrappers::Hold(JS::HandleObject object) {
    JSContext* cx = m_realm.Context();
    if (!m_ids) m_ids = Check(cx, JS::NewWeakMapObject(cx));
    const JS::RootedObject ids(cx, m_ids);
    JS::RootedValue known(cx);
    Check(cx, JS::GetWeakMapEntry(cx, ids, object, &known));
    if (known.isUndefined()) {
        known.setDouble(static_cast<double>(++m_lastId));
        Check(cx, JS::SetWeakMapEntry(cx, ids, object, known));
    }

    const auto id = static_cast<uint64_t>(known.toNumber());
    Pair& pair = m_standIns[id];
    if (!pair.native) {
        pair.native = MakeRef<StandIn>(m_realm, id);
        pair.script = object;
        m_needsTidying |= Count() > m_limit;
    }
    return static_cast<StandIn*>(pair.native.Get());
}

JSObject* Wrappers::Original(const Object& object) const {
    if (typeid(object) != typeid(StandIn)) return nullptr;
    const auto& standIn = static_cast<const StandIn&>(object);
    return standIn.m_realm == &m_realm ? m_standIns.at(standIn.m_id).script.get() : nullptr;
}

void Wrappers::Collect() {
    // With a limit of 0 the test in `TidyNow` holds for any count, which forces the collection.
    m_limit = 0;
    TidyNow();
}

void Wrappers::TidyNow() {
    if (Count() >= m_limit) {
        JS_GC(m_realm.Context());
        // Leaves room to double before the next forced collection: 100 surviving pairs give a
        // limit of 200 plus the allowance.
        m_limit = 2 * Count() + kAllowance;
    }
    m_needsTidying = false;
    // The list is emptied before anything is destroyed, as a destructor may lead back here and add
    // to it.
    const std::vector<Ref<Object>> released = std::exchange(m_dropped, {});
}

void Wrappers::ForgetUnused() {
    // When the table has the last reference, native code has let go. Erasing the entry ends the
    // tracing that kept the script object alive.
    std::erase_if(m_standIns, [](const auto& entry) { return entry.second.native.IsOnlyReference(); });
}

void Wrappers::Trace(JSTracer* tracer) {
    JS::TraceEdge(tracer, &m_ids, "ids");
    for (auto& [id, pair] : m_standIns) JS::TraceEdge(tracer, &pair.script, "held by native code");
    for (const Object* object : m_preserved) {
        Pair& pair = m_wrappers.at(object);
        // Tracing without this test would tie the two together for good: the table holds the
        // object and the trace would hold its wrapper. Wrappers outside `m_preserved` are not
        // traced, so one may die and be made anew by `Wrap`.
        if (!pair.native.IsOnlyReference()) JS::TraceEdge(tracer, &pair.script, "preserved while native code holds it");
    }
}

void Wrappers::Sweep(JSTracer* tracer) {
    for (auto entry = m_wrappers.begin(); entry != m_wrappers.end();) {
        if (JS_UpdateWeakPointerAfterGC(tracer, &entry->second.script)) {
            ++entry;
        } else {
            m_preserved.erase(entry->first);
            // Only moved, not released: a native destructor must not run in the middle of a
            // collection.
            m_dropped.push_back(std::move(entry->second.native));
            entry = m_wrappers.erase(entry);
            m_needsTidying = true;
        }
    }
}

// Hands the references to the caller, so the wrapped objects are destroyed after the tables are
// empty. Those still waiting from an earlier sweep are included.
std::vector<Ref<Object>> Wrappers::Clear() {
    for (auto& [object, pair] : m_wrappers) m_dropped.push_back(std::move(pair.native));
    m_wrappers.clear();
    m_preserved.clear();
    m_standIns.clear();
    m_ids = nullptr;
    return std::exchange(m_dropped, {});
}

}  // namespace brannock::script
