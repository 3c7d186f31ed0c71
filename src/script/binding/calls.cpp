/*
 * Carries calls between scripts and native code. A script function made here holds a pointer to
 * its `Callee`; when called, it picks an overload, converts the arguments to values, runs the
 * native function and converts the result back. Static functions of plain numbers take a shorter
 * path that makes no values. Delegates go both ways: a native one is wrapped as a script function
 * that can be turned back into it, and `CallScript` runs a script function with native values.
 * Refused calls leave as C++ exceptions.
 */
#include "script/binding/calls.h"

#include <array>

#include <boost/container/small_vector.hpp>
#include <fmt/format.h>

#include "base/reflection/convert.h"
#include "script/binding/conversions.h"
#include "script/runtime/realm.h"

namespace brannock::script {
namespace {

using Arguments = boost::container::small_vector<Value, 8>;

// Builds the value where it is to stay. Moving one that was only just written stalls the processor for longer than
// the rest of the call takes.
void Append(Arguments& values, auto make) {
    struct InPlace {
        operator Value() const { return build(); }
        decltype(make) build;
    };
    // `emplace_back` receives the builder instead of a finished value, so the conversion operator
    // runs only when the element itself is constructed.
    values.emplace_back(InPlace{make});
}

// Valid only for functions made by `NewMethod`, `NewKeptGetter` or `NewConstructor`, which store a
// callee pointer. The function of a delegate stores a wrapper in the same place.
const Callee& CalleeOf(JSObject& function) { return *static_cast<const Callee*>(DataOf(function).toPrivate()); }

// The message starts with `Class.member`, or with the class alone when there is no member or it
// has no name.
[[noreturn]] void Refuse(const Callee& callee, std::string_view reason) {
    const bool isNamed = callee.member && !callee.member->name.empty();
    throw Error(ErrorKind::Argument,
                fmt::format("{}{}: {}", callee.owner.name, isNamed ? "." + callee.member->name : "", reason));
}

// With three parameters and one default, two or three arguments fit. If the third parameter takes
// the rest, two or more fit, since the rest may be empty.
bool TakesCount(const Function& function, bool isStatic, size_t count) {
    const size_t most = ScriptParameters(function, isStatic).size();
    if (function.takesRest) return count + 1 >= most;
    return count <= most && count + function.defaults.size() >= most;
}

// Of a function that takes the arguments left over: where they begin.
size_t RestIndex(const Function& function, bool isStatic) {
    // With three parameters of which the last takes the rest, the answer is 2. Without a rest it
    // is the full count, so loops up to this index cover every parameter.
    const size_t count = ScriptParameters(function, isStatic).size();
    return function.takesRest ? count - 1 : count;
}

// Null when the parameter, which is followed by `following` others, has no default.
const Value* DefaultOf(const Function& function, size_t following) {
    // Defaults line up with the end of the parameter list. With four parameters and two defaults,
    // the parameter at index 2 has one following and gets the first default; index 1 has two
    // following and gets none.
    return following < function.defaults.size() ? &function.defaults.end()[-1 - following] : nullptr;
}

// Call this only for an overload whose count fits; otherwise the subtraction at the end could wrap
// below zero.
Distance OverloadDistance(const Callee& callee, const Function& function, const JS::CallArgs& args) {
    const auto parameters = ScriptParameters(function, callee.member->isStatic);
    const size_t fixed = RestIndex(function, callee.member->isStatic);
    Distance total = 0;
    for (unsigned i = 0; i < std::min<size_t>(args.length(), fixed); ++i) {
        // An undefined argument stands for the default, so it says nothing about how well the
        // types fit.
        if (args[i].isUndefined() && DefaultOf(function, parameters.size() - 1 - i)) continue;
        if (parameters[i].isOut) {
            total += args[i].isObject() ? 0 : kNoMatch;
        } else {
            total += DistanceTo(callee.realm, args[i], *parameters[i].type);
        }
    }
    // Between equals, the one that leaves out fewer arguments wins; one that takes the rest loses to one that names
    // them all.
    if (function.takesRest) return total * 32 + 1;
    // The factor makes types outweigh counts. A perfect fit with one argument left out scores 1,
    // while a type distance of 1 scores at least 32.
    return total * 32 + (parameters.size() - args.length());
}

const Function& ChooseOverload(const Callee& callee, const JS::CallArgs& args) {
    const auto fits = [&](const Function* function) {
        return TakesCount(*function, callee.member->isStatic, args.length());
    };
    const auto first = std::ranges::find_if(callee.overloads, fits);
    if (first == callee.overloads.end()) Refuse(callee, "Wrong number of arguments.");
    // With a single candidate the types are not compared here. A wrong argument is then reported
    // by `ReadArgument` with its position, which says more than a failed choice between overloads.
    if (std::none_of(first + 1, callee.overloads.end(), fits)) return **first;

    const Function* best = nullptr;
    Distance shortest = kNoMatch;
    for (const Function* function : callee.overloads) {
        const Distance distance = fits(function) ? OverloadDistance(callee, *function, args) : kNoMatch;
        // The strict comparison keeps the earlier overload on a tie and shuts out any whose
        // distance is `kNoMatch`, so `best` stays null if nothing fits.
        if (distance < shortest) {
            best = function;
            shortest = distance;
        }
    }
    if (!best) Refuse(callee, "No overload takes arguments of these types.");
    return *best;
}

// An out parameter yields an empty value as a placeholder for the native function to fill.
// Positions are reported from one: index 0 becomes "Argument 1".
Value ReadArgument(const Callee& callee, const Parameter& parameter, JS::HandleValue argument, unsigned index) {
    try {
        if (!parameter.isOut) return FromScript(callee.realm, argument, *parameter.type);
        if (!argument.isObject()) throw Mismatch("Expected an object to take the result.");
        return {};
    } catch (const Mismatch& mismatch) {
        Refuse(callee, fmt::format("Argument {}: {}", index + 1, mismatch.what()));
    }
}

void WriteOutArguments(Realm& realm, std::span<const Parameter> parameters, std::span<const Value> values,
                       const JS::CallArgs& args) {
    JSContext* cx = realm.Context();
    for (unsigned i = 0; i < args.length(); ++i) {
        // An out parameter that fell back to its default was given undefined, so there is no
        // object to write to.
        if (!parameters[i].isOut || !args[i].isObject()) continue;
        // Converting the value and setting the property can both start a garbage collection, so
        // the holder and the value must be rooted.
        const JS::RootedObject holder(cx, &args[i].toObject());
        JS::RootedValue value(cx);
        ToScript(realm, values[i], &value);
        Check(cx, JS_SetProperty(cx, holder, "value", value));
    }
}

Value CallNative(const Callee& callee, const JS::CallArgs& args) {
    callee.realm.Identities().Tidy();
    const bool isStatic = callee.member->isStatic;
    const Function& only = *callee.overloads[0];
    // With one overload and a fitting count there is nothing to choose. A wrong count goes to
    // `ChooseOverload`, which throws the error.
    const bool isPlain = callee.overloads.size() == 1 && TakesCount(only, isStatic, args.length());
    const Function& function = isPlain ? only : ChooseOverload(callee, args);
    const auto parameters = ScriptParameters(function, isStatic);

    Arguments values;
    if (!isStatic) {
        // The object goes in front of the arguments, so from here on the values of an instance
        // method are one ahead of its parameters.
        Object* self = Wrappers::Unwrap(args.thisv());
        if (!self) Refuse(callee, "'this' is not an object of the class.");
        values.push_back(Value::Of(self));
    }
    bool hasOut = false;
    const size_t fixed = RestIndex(function, isStatic);
    for (unsigned i = 0; i < fixed; ++i) {
        const Parameter& parameter = parameters[i];
        // `get` gives undefined for an index past the passed arguments, so an omitted argument and
        // an explicit undefined both reach the default.
        const JS::HandleValue argument = args.get(i);
        hasOut |= parameter.isOut;
        if (!parameter.isOut && IsPlainInt(argument, *parameter.type)) {
            Append(values, [&] { return Value::Int(argument.toInt32(), parameter.type); });
        } else if (!parameter.isOut && IsPlainReal(argument, *parameter.type)) {
            Append(values, [&] { return Value::Real(argument.toNumber()); });
        } else if (const Value* fallback = DefaultOf(function, parameters.size() - 1 - i);
                   fallback && argument.isUndefined()) {
            values.push_back(*fallback);
        } else {
            values.push_back(ReadArgument(callee, parameter, argument, i));
        }
    }
    // All surplus arguments travel as one array value. It is added even when there are none,
    // because the function counts on that parameter.
    if (function.takesRest) {
        Value::Items rest;
        for (unsigned i = fixed; i < args.length(); ++i)
            rest.push_back(FromScript(callee.realm, args[i], TypeOf<Value>()));
        values.push_back(Value::Array(std::move(rest)));
    }

    const std::span<Value> all(values.data(), values.size());
    Value result = function(all);
    // `last` drops the leading object of an instance method. With two parameters, three values are
    // held and the last two line up with the script's arguments.
    if (hasOut) WriteOutArguments(callee.realm, parameters, all.last(parameters.size()), args);
    return result;
}

constexpr size_t kMostNumbers = 8;

// A static function of numbers, given as many as it takes and each as its parameter takes it, is called without a
// value for each argument: the calls of every frame place objects by their handles. False leaves the call to
// `CallNative`, which refuses what this passes over or reads it another way.
bool CallWithNumbers(const Callee& callee, const JS::CallArgs& args) {
    const Function& function = *callee.overloads.front();
    if (!function.numbersThunk || callee.overloads.size() != 1 || !callee.member->isStatic) return false;
    const std::span<const Parameter> parameters = function.parameters;
    // The count must match exactly, as defaults are not filled in here, and it must fit the fixed
    // array.
    if (args.length() != parameters.size() || parameters.size() > kMostNumbers) return false;
    std::array<double, kMostNumbers> numbers;
    for (unsigned i = 0; i < args.length(); ++i) {
        const Type& type = *parameters[i].type;
        if (IsPlainInt(args[i], type)) {
            numbers[i] = args[i].toInt32();
        } else if (IsPlainReal(args[i], type)) {
            numbers[i] = args[i].toNumber();
        } else {
            return false;
        }
    }
    // Nothing before this point has a side effect, so after a refusal `CallNative` can begin
    // afresh and do its own `Tidy`.
    callee.realm.Identities().Tidy();
    function.numbersThunk(function.target.data(), numbers.data());
    return true;
}

void CallMethod(JSContext*, const JS::CallArgs& args) {
    const Callee& callee = CalleeOf(args.callee());
    // The numbers path gives back no result, so the script sees undefined.
    if (CallWithNumbers(callee, args)) return args.rval().setUndefined();
    const Value result = CallNative(callee, args);
    // A native function without a result gives undefined, while a null from one that declares a
    // result is converted like any other value.
    if (result.IsNull() && callee.member->function.result->kind == Kind::Null) return args.rval().setUndefined();
    ToScript(callee.realm, result, args.rval());
}

void ReadAndKeep(JSContext* cx, const JS::CallArgs& args) {
    // The result takes the callee's place.
    const Callee& callee = CalleeOf(args.callee());
    CallMethod(cx, args);
    // A getter that was not called on a wrapped object still returns its value, but there is
    // nothing to keep it on.
    const Object* object = Wrappers::Unwrap(args.thisv());
    if (!object) return;
    callee.realm.Identities().Preserve(*object);
    const JS::RootedObject self(cx, &args.thisv().toObject());
    // Defined, not assigned: an assignment would find the getter on the prototype instead of
    // making an own property. Later reads of this object find the own property and no longer reach
    // native code.
    Check(cx, JS_DefineProperty(cx, self, callee.member->name.c_str(), args.rval(), JSPROP_ENUMERATE));
}

void Construct(JSContext*, const JS::CallArgs& args) {
    const Callee& callee = CalleeOf(args.callee());
    // This has to come first, since `CallNative` reads the member and the first overload, and such
    // a callee has neither.
    if (!callee.member) Refuse(callee, "Scripts cannot make objects of this class.");
    if (!args.isConstructing()) Refuse(callee, "A constructor needs 'new'.");
    const Value made = CallNative(callee, args);
    args.rval().setObject(*callee.realm.Identities().WrapConstructed(*made.AsObject(), args));
}

// Like any script function, a delegate ignores surplus arguments.
void CallDelegate(JSContext* cx, const JS::CallArgs& args) {
    Realm& realm = Realm::Current(cx);
    // The reference holds the delegate for the whole call, whatever the script or the delegate
    // does meanwhile.
    const Ref<Callable> callable = DelegateOfFunction(args.callee());
    // Another environment's function has no signature of its own.
    const bool isTyped = callable->GetType().kind == Kind::Callback;
    const Type& signature = isTyped ? callable->GetType() : TypeOf<Delegate<Value()>>();

    // A typed delegate reads as many arguments as its signature has. With two parameters, a third
    // argument is ignored and a missing second one is converted from undefined.
    Value::Items values(isTyped ? signature.parameters.size() : args.length());
    for (unsigned i = 0; i < values.size(); ++i) {
        values[i] = FromScript(realm, args.get(i), isTyped ? *signature.parameters[i] : TypeOf<Value>());
    }
    ToScript(realm, callable->Invoke(signature, values), args.rval());
    if (signature.result->kind == Kind::Null) args.rval().setUndefined();
}

}  // namespace

JSObject* NewMethod(const Callee& callee) {
    return NewFunction(callee.realm.Context(), Native<CallMethod>, callee.member->name.c_str(), &callee);
}

JSObject* NewKeptGetter(const Callee& callee) {
    return NewFunction(callee.realm.Context(), Native<ReadAndKeep>, callee.member->name.c_str(), &callee);
}

// The flag is what lets scripts use `new` on the function, and it carries the name of the class,
// not of the member.
JSObject* NewConstructor(const Callee& callee) {
    return NewFunction(callee.realm.Context(), Native<Construct>, callee.owner.name.c_str(), &callee,
                       JSFUN_CONSTRUCTOR);
}

const Type* ClassOfConstructor(const JS::Value& value) {
    // The native function is compared first, because the data of an unrelated function must not be
    // read as a callee.
    const bool isConstructor = value.isObject() && JS_IsNativeFunction(&value.toObject(), Native<Construct>);
    return isConstructor ? &CalleeOf(value.toObject()).owner : nullptr;
}

// The function keeps the delegate alive through its wrapper.
JSObject* NewDelegateFunction(Realm& realm, Callable& callable) {
    const JS::RootedValue wrapper(realm.Context(), JS::ObjectValue(*realm.Identities().Wrap(callable)));
    return NewFunction(realm.Context(), Native<CallDelegate>, "delegate", wrapper);
}

// Undoes `NewDelegateFunction`. The cast holds because that is where functions running
// `CallDelegate` are made, and it takes nothing but a `Callable`.
Callable* DelegateOfFunction(JSObject& function) {
    if (!JS_IsNativeFunction(&function, Native<CallDelegate>)) return nullptr;
    return static_cast<Callable*>(Wrappers::Unwrap(DataOf(function)));
}

Value CallScript(Realm& realm, JS::HandleObject function, const Type& result, std::span<const Value> arguments) {
    JSContext* cx = realm.Context();
    realm.Identities().Tidy();
    JS::RootedValueVector values(cx);
    // The vector gets its full size first, so that each conversion can write straight into a
    // rooted slot.
    Check(cx, values.resize(arguments.size()));
    for (size_t i = 0; i < arguments.size(); ++i) ToScript(realm, arguments[i], values[i]);

    JS::RootedValue returned(cx);
    Check(cx, JS::Call(cx, JS::UndefinedHandleValue, function, values, &returned));
    // When no result is wanted, whatever the script returned is dropped without conversion, so it
    // cannot cause a mismatch.
    return result.kind == Kind::Null ? Value() : FromScript(realm, returned, result);
}

}  // namespace brannock::script
