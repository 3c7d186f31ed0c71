/*
 * Presents the reflected types to scripts as the contents of a module object. The module starts
 * empty, and the engine's resolve hook creates an export when a script first asks for its name.
 * For a class this goes through `ClassTable`, which builds a constructor and a prototype, links
 * them to those of the base and defines the members on them. The table owns the callees that the
 * script functions point to, and its `Trace` keeps the built objects alive.
 */
#include "script/binding/classes.h"

#include <js/Symbol.h>

#include "base/reflection/kept_by_scripts.h"
#include "base/reflection/type_registry.h"
#include "script/binding/conversions.h"
#include "script/runtime/realm.h"

namespace brannock::script {
namespace {

// Walks a snapshot, so that the loop may change the collection.
void Iterate(JSContext* cx, const JS::CallArgs& args) {
    // Holds the collection while the conversion runs.
    const Ref<Object> collection = Wrappers::Unwrap(args.thisv());
    const Type& type = VisibleClass(collection->GetType());
    if (type.shape == Type::Shape::Plain) Throw(ErrorKind::Cast);

    JS::RootedValue contents(cx), iterate(cx);
    ToScript(Realm::Current(cx), type.Contents(*collection), &contents);
    // The snapshot is a script object with an iterator of its own, so that iterator is fetched and
    // called with the snapshot as `this`; its result is what the loop walks.
    const JS::RootedObject object(cx, &contents.toObject());
    const JS::RootedId key(cx, JS::GetWellKnownSymbolKey(cx, JS::SymbolCode::iterator));
    Check(cx, JS_GetPropertyById(cx, object, key, &iterate));
    Check(cx, JS::Call(cx, contents, iterate, JS::HandleValueArray::empty(), args.rval()));
}

void DefineIterator(JSContext* cx, JS::HandleObject prototype) {
    const JS::RootedId key(cx, JS::GetWellKnownSymbolKey(cx, JS::SymbolCode::iterator));
    Check(cx, JS_DefineFunctionById(cx, prototype, key, Native<Iterate>, 0, 0));
}

// `NewExport` hands out the addresses of these elements as function data, so the list is made once
// and must not change afterwards.
const std::vector<Value>& Vectors() {
    static const std::vector<Value> defaults = VectorDefaults();
    return defaults;
}

void ConstructVector(JSContext* cx, const JS::CallArgs& args) {
    Realm& realm = Realm::Current(cx);
    const Value& initial = *static_cast<const Value*>(DataOf(args.callee()).toPrivate());
    // Starts from a copy of the defaults. A component that is omitted or undefined keeps its
    // default, so one argument to a three-part vector changes just the first.
    Value::Floats floats = initial.AsFloats();
    for (unsigned i = 0; i < floats.size(); ++i) {
        if (args.hasDefined(i)) floats[i] = FromValue<float>(FromScript(realm, args[i], TypeOf<float>()));
    }
    ToScript(realm, Value::Vector(*initial.ExactType(), floats), args.rval());
}

JSObject* NewEnum(JSContext* cx, const Type& type) {
    const JS::RootedObject object(cx, Check(cx, JS_NewPlainObject(cx)));
    for (const auto& [name, number] : type.enumerators) {
        Check(cx, JS_DefineProperty(cx, object, name.c_str(), static_cast<int32_t>(number), JSPROP_ENUMERATE));
    }
    // Freezing stops scripts from changing, adding or removing enumerators.
    Check(cx, JS_FreezeObject(cx, object));
    return object;
}

// Null when the module has nothing of that name.
JSObject* NewExport(JSContext* cx, const std::string& name) {
    // Registered types are searched before vectors, so an exposed type would win over a vector of
    // the same name.
    if (const Type* type = TypeRegistry::Instance().Find(name); type && type->isExposed) {
        return type->kind == Kind::Object ? Realm::Current(cx).Classes().Constructor(*type) : NewEnum(cx, *type);
    }
    for (const Value& vector : Vectors()) {
        if (vector.ExactType()->name != name) continue;
        return NewFunction(cx, Native<ConstructVector>, name.c_str(), &vector, JSFUN_CONSTRUCTOR);
    }
    return nullptr;
}

bool ResolveExport(JSContext* cx, JS::HandleObject module, JS::HandleId key, bool* isResolved) {
    return Shielded(cx, [&] {
        // Keys that are not strings, such as symbols, have no export. `isResolved` then stays
        // false and the engine carries on with its normal lookup.
        const JS::RootedObject found(cx, key.isString() ? NewExport(cx, ReadText(cx, key.toString())) : nullptr);
        *isResolved = found != nullptr;
        // Once defined, the property is found directly and the hook is not asked for it again.
        // `JSPROP_RESOLVING` keeps the definition itself from calling the hook once more.
        if (found) Check(cx, JS_DefinePropertyById(cx, module, key, found, JSPROP_ENUMERATE | JSPROP_RESOLVING));
    });
}

// Gives names only, so listing the module does not build any class. The sources are the ones
// `NewExport` searches, and the two must stay in step.
bool ListExports(JSContext* cx, JS::HandleObject, JS::MutableHandleIdVector keys, bool) {
    return Shielded(cx, [&] {
        const auto add = [&](const Type& type) { Check(cx, keys.append(Runtime::Instance().Key(type.name.c_str()))); };
        for (const Value& vector : Vectors()) add(*vector.ExactType());
        for (const Type* type : TypeRegistry::Instance().All()) {
            if (type->isExposed) add(*type);
        }
    });
}

constexpr JSClassOps kModuleOperations = {.newEnumerate = ListExports, .resolve = ResolveExport};
constexpr JSClass kModuleClass = {"NativeModule", 0, &kModuleOperations};

}  // namespace

JSObject* NewNativeModule(JSContext* cx) { return Check(cx, JS_NewObject(cx, &kModuleClass)); }

// Classes are built on first use, and later calls return the same entry.
const ClassTable::Class& ClassTable::Find(const Type& type) {
    if (!m_classes.contains(&type)) Make(type);
    return m_classes.at(&type);
}

void ClassTable::Make(const Type& type) {
    JSContext* cx = m_realm.Context();
    const std::vector<MemberGroup> groups = VisibleMembers(type);
    const auto isConstructor = [](const MemberGroup& group) { return group[0]->role == Member::Role::Constructor; };
    const auto constructors = std::ranges::find_if(groups, isConstructor);

    // A class without a constructor still needs a function to hold its static members and its
    // place in the chain. The empty group gives a callee without a member, which `Construct`
    // refuses.
    const Callee& construct = AddCallee(type, constructors == groups.end() ? MemberGroup() : *constructors);
    const JS::RootedObject constructor(cx, NewConstructor(construct));
    const JS::RootedObject prototype(cx, Check(cx, JS_NewPlainObject(cx)));
    if (const Type* base = VisibleBase(type)) {
        const JS::RootedObject baseConstructor(cx, Constructor(*base)), basePrototype(cx, Prototype(*base));
        // Two chains are needed: the one between constructors passes on static members, the one
        // between prototypes passes on instance members.
        Check(cx, JS_SetPrototype(cx, constructor, baseConstructor) && JS_SetPrototype(cx, prototype, basePrototype));
    }
    Check(cx, JS_LinkConstructorAndPrototype(cx, constructor, prototype));

    for (const MemberGroup& group : groups) {
        if (!isConstructor(group)) DefineMember(type, group, group[0]->isStatic ? constructor : prototype);
    }
    if (type.shape != Type::Shape::Plain) DefineIterator(cx, prototype);

    // The entry is added only now, after the base has been looked up, so a failure on the way
    // leaves no half-built class in the table. Until here the rooted locals hold both objects.
    Class& made = m_classes[&type];
    made.constructor = constructor;
    made.prototype = prototype;
}

// One property is defined for the whole group. Its first member supplies the name and the role,
// and the callee carries all the overloads.
void ClassTable::DefineMember(const Type& type, const MemberGroup& group, JS::HandleObject holder) {
    JSContext* cx = m_realm.Context();
    const Member& member = *group[0];
    const Callee& getter = AddCallee(type, group);
    const bool isKept = member.role == Member::Role::Property && member.Annotation<KeptByScripts>();
    const JS::RootedObject function(cx, isKept ? NewKeptGetter(getter) : NewMethod(getter));
    if (member.role == Member::Role::Method) {
        // Without flags a method is not enumerable, while the properties below are, so a `for in`
        // loop shows data and not functions.
        Check(cx, JS_DefineProperty(cx, holder, member.name.c_str(), function, 0));
        return;
    }
    // The setter gets a callee of its own, whose overloads point to the setter functions of the
    // same members.
    const JS::RootedObject setter(cx, member.setter ? NewMethod(AddCallee(type, group, &Member::setter)) : nullptr);
    Check(cx, JS_DefineProperty(cx, holder, member.name.c_str(), function, setter, JSPROP_ENUMERATE));
}

// The address of the callee is stored in a script function, so `m_callees` has to leave its
// elements in place as it grows.
Callee& ClassTable::AddCallee(const Type& type, const MemberGroup& group, Function Member::*part) {
    Callee& callee = m_callees.emplace_back(Callee{m_realm, type, group.empty() ? nullptr : group[0]});
    for (const Member* member : group) callee.overloads.push_back(&(member->*part));
    return callee;
}

// The collector finds the two objects through these edges and updates the pointers if it moves
// them. Any further script object kept in `Class` must be traced here too.
void ClassTable::Trace(JSTracer* tracer) {
    for (auto& [type, made] : m_classes) {
        JS::TraceEdge(tracer, &made.constructor, "constructor");
        JS::TraceEdge(tracer, &made.prototype, "prototype");
    }
}

}  // namespace brannock::script
