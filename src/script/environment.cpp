#include "script/environment.h"

#include "script/runtime/modules.h"
#include "script/runtime/realm.h"

namespace brannock::script {

Environment::Environment(std::shared_ptr<IModuleLoader> loader, int) : m_realm(MakeRef<Realm>(std::move(loader))) {
    try {
        InstallGlobals(*m_realm);
    } catch (...) {
        m_realm->Dispose();
        throw;
    }
}

Environment::~Environment() {
    if (m_realm) m_realm->Dispose();
}

std::string Environment::Eval(std::string_view text, const std::string& chunkName) {
    const Realm::Scope scope(*m_realm);
    JSContext* cx = m_realm->Context();
    JS::RootedValue result(cx);
    Evaluate(cx, text, chunkName, &result);
    return result.isObject() || result.isSymbol() ? "" : ReadText(cx, Check(cx, JS::ToString(cx, result)));
}

void Environment::Tick() { m_realm->Tick(); }

void Environment::CollectGarbage() {
    const Realm::Scope scope(*m_realm);
    m_realm->Identities().Collect();
}

}  // namespace brannock::script
