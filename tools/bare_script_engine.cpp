// Starts SpiderMonkey and nothing else: what the benchmarks compare the client's start with.
#include <cstdio>
#include <cstdlib>

#include <js/Initialization.h>
#include <jsapi.h>

int main() {
    static const JSClass kGlobal{"global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps};
    JSContext* cx = JS_Init() ? JS_NewContext(JS::DefaultHeapMaxBytes) : nullptr;
    const bool isReady = cx && JS::InitSelfHostedCode(cx) &&
                         JS_NewGlobalObject(cx, &kGlobal, nullptr, JS::FireOnNewGlobalHook, JS::RealmOptions());
    if (isReady) std::puts("ready");
    std::fflush(stdout);
    std::_Exit(isReady ? 0 : 1);
}
