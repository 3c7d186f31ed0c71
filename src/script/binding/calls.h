// Calls across the border, in both directions.
#pragma once

#include "script/binding/exposure.h"
#include "script/runtime/runtime.h"

namespace brannock::script {

// What a script function of the binding calls: a method, an accessor or a constructor.
struct Callee {
    Realm& realm;
    const Type& owner;
    // The first of its group; null for the constructor of a class that has none.
    const Member* member;
    std::vector<const Function*> overloads;
};

// The callee must live as long as its realm.
JSObject* NewMethod(const Callee& callee);
// A getter that leaves its first result on the object itself, as a plain value that hides the getter.
JSObject* NewKeptGetter(const Callee& callee);
JSObject* NewConstructor(const Callee& callee);
// The class of such a constructor, or null for any other value.
const Type* ClassOfConstructor(const JS::Value& value);

// A script function that calls a native delegate, and back.
JSObject* NewDelegateFunction(Realm& realm, Callable& callable);
Callable* DelegateOfFunction(JSObject& function);

Value CallScript(Realm& realm, JS::HandleObject function, const Type& result, std::span<const Value> arguments);

}  // namespace brannock::script
