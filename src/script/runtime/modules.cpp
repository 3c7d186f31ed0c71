#include "script/runtime/modules.h"

#include <cstdio>

#include "base/log.h"
#include "script/runtime/realm.h"

namespace brannock::script {
namespace {

constexpr std::string_view kPrelude = R"js((function (native, exists, where, compile, print, warn, error) {
    'use strict';
    const modules = new Map();

    // The paths that a name may stand for, in the order tried; none when it leaves the loader's root.
    function candidates(folder, name) {
        const steps = [];
        for (const step of (/^\.\.?\//.test(name) ? `${folder}/${name}` : name).split('/')) {
            if (step === '..') {
                if (steps.pop() === undefined) return [];
            } else if (step !== '' && step !== '.') {
                steps.push(step);
            }
        }
        const stem = steps.join('/');
        return ['', '.js', '.cjs', '/index.js'].map(end => stem + end);
    }

    function notFound(name, tried) {
        if (!tried.length) return new Error(`Cannot find the module '${name}': it leaves the root.`);
        const folder = where(tried[0]);
        const paths = tried.map(path => `'${path}'`).join(', ');
        return new Error(`Cannot find the module '${name}'${folder ? ` in ${folder}` : ''}; tried ${paths}.`);
    }

    // A module is known before it runs, so that a cycle sees what it has exported so far.
    function load(path) {
        const module = {id: path, exports: {}};
        const folder = path.slice(0, Math.max(0, path.lastIndexOf('/')));
        let isLoaded = false;
        modules.set(path, module);
        try {
            compile(path).call(module.exports, module.exports, requireFrom(folder), module, path, folder);
            isLoaded = true;
        } finally {
            if (!isLoaded) modules.delete(path);
        }
        return module;
    }

    const requireFrom = folder => function require(name) {
        if (name === 'native') return native;
        const tried = candidates(folder, name);
        const path = tried.find(path => modules.has(path) || exists(path));
        if (path === undefined) throw notFound(name, tried);
        return (modules.get(path) ?? load(path)).exports;
    };

    function show(value) {
        if (value instanceof Error) return `${value}\n${value.stack}`.trimEnd();
        try {
            const isData = Array.isArray(value) || value?.constructor === Object;
            return isData ? JSON.stringify(value, (_, item) => typeof item === 'bigint' ? `${item}` : item) : String(value);
        } catch {
            return Object.prototype.toString.call(value);
        }
    }

    const writer = write => (...values) => write(values.map(show).join(' '));
    const log = writer(print);
    globalThis.console = {log, info: log, debug: log, warn: writer(warn), error: writer(error)};
    globalThis.require = requireFrom('');
}))js";

std::string FirstText(JSContext* cx, const JS::CallArgs& args) {
    return ReadText(cx, Check(cx, JS::ToString(cx, args.get(0))));
}

void Exists(JSContext* cx, const JS::CallArgs& args) {
    args.rval().setBoolean(Realm::Current(cx).Loader().FileExists(FirstText(cx, args)));
}

void Where(JSContext* cx, const JS::CallArgs& args) {
    args.rval().setString(NewText(cx, Realm::Current(cx).Loader().Where(FirstText(cx, args))));
}

void Compile(JSContext* cx, const JS::CallArgs& args) {
    const std::string path = FirstText(cx, args);
    std::string folder;
    const std::string text = Realm::Current(cx).Loader().ReadFile(path, folder);
    // The head shares the module's first line, so that line numbers stay true.
    Evaluate(cx, "(function (exports, require, module, __filename, __dirname) {" + text + "\n})",
             folder.empty() ? path : folder + "/" + path, args.rval());
}

void Print(JSContext* cx, const JS::CallArgs& args) {
    const std::string line = FirstText(cx, args) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    args.rval().setUndefined();
}

template <LogType kType>
void WriteLog(JSContext* cx, const JS::CallArgs& args) {
    Log::Write(kType, FirstText(cx, args));
    args.rval().setUndefined();
}

}  // namespace

void InstallGlobals(Realm& realm) {
    const Realm::Scope scope(realm);
    JSContext* cx = realm.Context();
    JS::RootedValueVector arguments(cx);
    Check(cx, arguments.append(JS::ObjectValue(*NewNativeModule(cx))));
    for (const JSNative native : {Native<Exists>, Native<Where>, Native<Compile>, Native<Print>,
                                  Native<WriteLog<LogType::Warning>>, Native<WriteLog<LogType::Error>>}) {
        Check(cx, arguments.append(JS::ObjectValue(*NewFunction(cx, native, "host", JS::UndefinedHandleValue))));
    }
    JS::RootedValue prelude(cx), result(cx);
    Evaluate(cx, kPrelude, std::string(kPreludeFile), &prelude);
    Check(cx, JS::Call(cx, JS::UndefinedHandleValue, prelude, arguments, &result));
}

}  // namespace brannock::script
