#include "script/runtime/runtime.h"

#include <js/CompilationAndEvaluation.h>
#include <js/Initialization.h>
#include <js/SourceText.h>

#include "script/runtime/realm.h"

namespace brannock::script {
namespace {

// A quarter of the main thread's stack, which leaves room for the native code that the deepest script calls.
constexpr size_t kStackQuota = 2 << 20;
// See `KeepCollectionsClose`.
constexpr uint32_t kMallocThresholdMegabytes = 8;
constexpr uint32_t kNurseryBytes = 4 << 20;

void TrackRejection(JSContext* cx, bool, JS::HandleObject promise, JS::PromiseRejectionHandlingState state, void*) {
    if (state == JS::PromiseRejectionHandlingState::Unhandled) Realm::Current(cx).NoteRejection(promise);
}

// The engine's defaults suit a browser on a desktop: memory outside its heap, which includes the native objects that
// wrappers keep, may grow by half as much again as it was and at least to 57 MB before a collection, and the nursery to
// 16 MB. A game that makes a wrapper in every frame then holds tens of megabytes of garbage, in a client of 55.
void KeepCollectionsClose(JSContext* cx) {
    JS_SetGCParameter(cx, JSGC_MALLOC_THRESHOLD_BASE, kMallocThresholdMegabytes);
    JS_SetGCParameter(cx, JSGC_MAX_NURSERY_BYTES, kNurseryBytes);
}

}  // namespace

Runtime& Runtime::Instance() {
    static union Immortal {
        Immortal() : runtime() {}
        ~Immortal() {}
        Runtime runtime;
    } instance;
    return instance.runtime;
}

Runtime::Runtime() {
    if (JS_Init()) m_context = JS_NewContext(UINT32_MAX);
    if (m_context) JS_SetNativeStackQuota(m_context, kStackQuota);
    if (m_context) KeepCollectionsClose(m_context);
    if (!m_context || !JS::InitSelfHostedCode(m_context)) throw Error("The script engine could not start.");
    JS::SetJobQueue(m_context, this);
    JS::SetPromiseRejectionTrackerCallback(m_context, TrackRejection);
    WatchCollections();
    std::atexit([] { Instance().Stop(); });
}

void Runtime::WatchCollections() {
    static constexpr auto kRealms = [](void* self) -> auto& { return static_cast<Runtime*>(self)->m_realms; };
    const auto begin = [](JSContext*, JSGCStatus status, JS::GCReason, void* self) {
        if (status != JSGC_BEGIN) return;
        for (Realm* realm : kRealms(self)) realm->Identities().ForgetUnused();
    };
    const auto trace = [](JSTracer* tracer, void* self) {
        for (Realm* realm : kRealms(self)) realm->Trace(tracer);
    };
    const auto sweep = [](JSTracer* tracer, void* self) {
        for (Realm* realm : kRealms(self)) realm->Identities().Sweep(tracer);
    };
    JS_SetGCCallback(m_context, begin, this);
    JS_AddExtraGCRootsTracer(m_context, trace, this);
    JS_AddWeakPointerZonesCallback(m_context, sweep, this);
}

// The engine's threads must end before its own statics are destroyed.
void Runtime::Stop() {
    const bool isInScript = JS::GetCurrentRealmOrNull(m_context) != nullptr;
    while (!m_realms.empty()) std::ranges::move(m_realms.back()->Detach(), std::back_inserter(m_heldAtExit));
    if (!isInScript) JS_DestroyContext(m_context);
    m_context = nullptr;
    JS_ShutDown();
}

JS::HandleId Runtime::Key(const char* literal) {
    JS::PropertyKey& key = m_keys[literal];
    if (key.isVoid()) {
        key = JS::PropertyKey::fromPinnedString(Check(m_context, JS_AtomizeAndPinString(m_context, literal)));
    }
    return JS::HandleId::fromMarkedLocation(&key);
}

bool Runtime::enqueuePromiseJob(JSContext* cx, JS::HandleObject, JS::HandleObject job, JS::HandleObject,
                                JS::HandleObject) {
    Realm::Current(cx).AddJob(job);
    return true;
}

JSObject* NewFunction(JSContext* cx, JSNative native, const char* name, JS::HandleValue data, unsigned flags) {
    JSObject* function = JS_GetFunctionObject(Check(cx, js::NewFunctionWithReserved(cx, native, 0, flags, name)));
    js::SetFunctionNativeReserved(function, 0, data);
    return function;
}

JSObject* NewFunction(JSContext* cx, JSNative native, const char* name, const void* data, unsigned flags) {
    const JS::RootedValue pointer(cx, JS::PrivateValue(const_cast<void*>(data)));
    return NewFunction(cx, native, name, pointer, flags);
}

std::string ReadText(JSContext* cx, JSString* text) {
    const JS::RootedString rooted(cx, text);
    JSLinearString* linear = Check(cx, JS_EnsureLinearString(cx, rooted));
    std::string utf8(JS::GetDeflatedUTF8StringLength(linear), '\0');
    JS::DeflateStringToUTF8Buffer(linear, mozilla::Span(utf8.data(), utf8.size()));
    return utf8;
}

JSString* NewText(JSContext* cx, std::string_view text) {
    if (std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; })) {
        return Check(cx, JS_NewStringCopyN(cx, text.data(), text.size()));
    }
    const std::u16string units = ToUtf16(text);
    return Check(cx, JS_NewUCStringCopyN(cx, units.data(), units.size()));
}

void Evaluate(JSContext* cx, std::string_view source, const std::string& fileName, JS::MutableHandleValue result) {
    JS::CompileOptions options(cx);
    options.setFileAndLine(fileName.c_str(), 1);
    JS::SourceText<mozilla::Utf8Unit> text;
    Check(cx, text.init(cx, source.data(), source.size(), JS::SourceOwnership::Borrowed));
    Check(cx, JS::Evaluate(cx, options, text, result));
}

}  // namespace brannock::script
