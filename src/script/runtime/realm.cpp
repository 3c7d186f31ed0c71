#include "script/runtime/realm.h"

#include "base/log.h"

namespace brannock::script {
namespace {

constexpr JSClass kGlobalClass = {"Global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps};

JSObject* TakeFirst(std::deque<JS::Heap<JSObject*>>& queue) {
    JSObject* first = queue.front();
    queue.pop_front();
    return first;
}

}  // namespace

Realm::Scope::Scope(Realm& realm) : m_realm(realm) {
    if (!Runtime::Instance().IsOwnThread()) {
        throw Error(ErrorKind::InvalidOperation, "Scripts run only on the main thread.");
    }
    m_outer = JS::EnterRealm(realm.m_context, realm.m_global);
    ++realm.m_openScopes;
}

Realm::Scope::~Scope() {
    Realm& realm = *m_realm.Get();
    JS::LeaveRealm(realm.m_context, m_outer);
    if (--realm.m_openScopes == 0 && realm.IsDestroyed()) realm.Detach();
}

Realm::Realm(std::shared_ptr<IModuleLoader> loader) : m_loader(std::move(loader)) {
    if (m_context) {
        m_global = JS_NewGlobalObject(m_context, &kGlobalClass, nullptr, JS::FireOnNewGlobalHook, JS::RealmOptions());
    }
    if (!m_global) throw Error("A script environment could not be made.");
    JS::SetRealmPrivate(JS::GetObjectRealmOrNull(m_global), this);
    Runtime::Instance().Add(*this);
}

Realm& Realm::Current(JSContext* cx) { return *static_cast<Realm*>(JS::GetRealmPrivate(js::GetContextRealm(cx))); }

void Realm::Tick() {
    const Scope scope(*this);
    while (!m_jobs.empty() && !IsDestroyed()) Guarded([&] { RunNextJob(); });
    for (size_t left = m_rejections.size(); left > 0 && !m_rejections.empty(); --left) ReportNextRejection();
    m_wrappers.Tidy();
}

void Realm::RunNextJob() {
    const JS::RootedObject job(m_context, TakeFirst(m_jobs));
    JS::RootedValue result(m_context);
    Check(m_context, JS::Call(m_context, JS::UndefinedHandleValue, job, JS::HandleValueArray::empty(), &result));
}

void Realm::ReportNextRejection() {
    const JS::RootedObject promise(m_context, TakeFirst(m_rejections));
    if (JS::GetPromiseIsHandled(promise)) return;
    const JS::RootedValue reason(m_context, JS::GetPromiseResult(promise));
    Log::Error("Unhandled promise rejection: {}", DescribeThrown(m_context, reason, nullptr));
}

void Realm::KeepThrown(uint64_t serial, JS::HandleValue thrown) {
    m_thrownSerial = serial;
    m_thrown = thrown;
}

bool Realm::TakeThrown(uint64_t serial, JS::MutableHandleValue thrown) {
    if (serial != m_thrownSerial) return false;
    thrown.set(m_thrown);
    KeepThrown(0, JS::UndefinedHandleValue);
    return true;
}

void Realm::Dispose() {
    if (IsDestroyed()) return;
    MarkDestroyed();
    if (m_openScopes == 0) Detach();
}

std::vector<Ref<Object>> Realm::Detach() {
    MarkDestroyed();
    Runtime::Instance().Remove(*this);
    m_global = nullptr;
    m_jobs.clear();
    m_rejections.clear();
    KeepThrown(0, JS::UndefinedHandleValue);
    m_classes.Clear();
    return m_wrappers.Clear();
}

void Realm::Trace(JSTracer* tracer) {
    JS::TraceEdge(tracer, &m_global, "global");
    JS::TraceEdge(tracer, &m_thrown, "thrown");
    for (auto& job : m_jobs) JS::TraceEdge(tracer, &job, "job");
    for (auto& promise : m_rejections) JS::TraceEdge(tracer, &promise, "rejection");
    m_classes.Trace(tracer);
    m_wrappers.Trace(tracer);
}

}  // namespace brannock::script
