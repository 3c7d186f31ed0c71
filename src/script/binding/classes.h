// The script classes of a realm, each made from its description when a script first needs it.
#pragma once

#include <deque>

#include "script/binding/calls.h"

namespace brannock::script {

class ClassTable {
public:
    explicit ClassTable(Realm& realm) : m_realm(realm) {}

    JSObject* Constructor(const Type& type) { return Find(type).constructor; }
    JSObject* Prototype(const Type& type) { return Find(type).prototype; }

    void Trace(JSTracer* tracer);
    void Clear() { m_classes.clear(); }

private:
    struct Class {
        JS::Heap<JSObject*> constructor;
        JS::Heap<JSObject*> prototype;
    };

    const Class& Find(const Type& type);
    void Make(const Type& type);
    void DefineMember(const Type& type, const MemberGroup& group, JS::HandleObject holder);
    Callee& AddCallee(const Type& type, const MemberGroup& group, Function Member::*part = &Member::function);

    Realm& m_realm;
    std::unordered_map<const Type*, Class> m_classes;
    std::deque<Callee> m_callees;
};

// What `require('native')` returns.
JSObject* NewNativeModule(JSContext* cx);

}  // namespace brannock::script
