// Makes a `Function` of a native function, method or capture-less lambda, its signature deduced.
#pragma once

#include <cstring>
#include <functional>

#include "base/reflection/convert.h"

namespace brannock::inline base {
namespace detail {

// The signature as `std::invoke` sees it: a method takes its object first.
template <class F>
struct SignatureOf;
template <class R, class... Args, bool kNoexcept>
struct SignatureOf<R (*)(Args...) noexcept(kNoexcept)> : std::type_identity<R(Args...)> {};
template <class R, class C, class... Args, bool kNoexcept>
struct SignatureOf<R (C::*)(Args...) noexcept(kNoexcept)> : std::type_identity<R(C&, Args...)> {};
template <class R, class C, class... Args, bool kNoexcept>
struct SignatureOf<R (C::*)(Args...) const noexcept(kNoexcept)> : std::type_identity<R(const C&, Args...)> {};

template <class F>
struct ArityOf : ArityOf<decltype(+std::declval<F>())> {};
template <class F>
requires std::is_pointer_v<F> || std::is_member_function_pointer_v<F>
struct ArityOf<F> : ArityOf<typename SignatureOf<F>::type> {
};
template <class R, class... Args>
struct ArityOf<R(Args...)> : std::integral_constant<size_t, sizeof...(Args)> {};

// A writable reference is an out parameter, unless it refers to an object or a struct.
template <class T>
constexpr bool kIsOut = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>> && !requires {
    Convert<std::remove_cvref_t<T>>::kIsObject;
};

// Stands in for an out parameter during the call, and hands its value back afterwards.
template <class T>
struct OutSlot {
    ~OutSlot() { argument = ToValue(value); }
    operator T&() { return value; }

    Value& argument;
    T value{};
};

template <class T>
decltype(auto) Argument(Value& value) {
    if constexpr (kIsOut<T>) {
        return OutSlot<std::remove_cvref_t<T>>{value};
    } else {
        return FromValue<T>(value);
    }
}

template <class F>
F ReadTarget(const std::byte* bytes) {
    F target;
    std::memcpy(&target, bytes, sizeof target);
    return target;
}

using Thunk = decltype(Function::thunk);
Function NewFunction(Thunk thunk, const void* target, size_t size, const Type& result,
                     std::initializer_list<Parameter> parameters);

// One instance serves every function of a signature, which keeps the build quick and the program small.
template <class F, class Signature = typename SignatureOf<F>::type>
struct Binder;

// A number that a double holds exactly, and that values carry as `Kind::Int` or `Kind::Real`.
template <class T>
constexpr bool kIsPlainNumber =
    !kIsOut<T> &&
    ((std::integral<std::remove_cvref_t<T>> && !std::same_as<std::remove_cvref_t<T>, bool> && sizeof(T) <= 4) ||
     std::floating_point<std::remove_cvref_t<T>>);

template <class F, class R, class... Args>
struct Binder<F, R(Args...)> {
    static Function Bind(F target) {
        Function function =
            NewFunction(Call, &target, sizeof target, TypeOf<R>(), {Parameter{&TypeOf<Args>(), kIsOut<Args>}...});
        if constexpr (std::is_void_v<R> && sizeof...(Args) > 0 && (kIsPlainNumber<Args> && ...)) {
            function.numbersThunk = CallWithNumbers;
        }
        return function;
    }
    static Value Call(const std::byte* target, Value* arguments) {
        return Unpack(ReadTarget<F>(target), arguments, std::index_sequence_for<Args...>());
    }
    static void CallWithNumbers(const std::byte* target, const double* arguments) {
        UnpackNumbers(ReadTarget<F>(target), arguments, std::index_sequence_for<Args...>());
    }
    template <size_t... I>
    static void UnpackNumbers(F target, const double* arguments, std::index_sequence<I...>) {
        std::invoke(target, static_cast<std::remove_cvref_t<Args>>(arguments[I])...);
    }
    template <size_t... I>
    static Value Unpack(F target, [[maybe_unused]] Value* arguments, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(target, Argument<Args>(arguments[I])...);
            return Value();
        } else {
            return ToValue(std::invoke(target, Argument<Args>(arguments[I])...));
        }
    }
};

// The getter and setter of a data member.
template <class C, class T>
struct FieldBinder {
    static Function Getter(T C::*field) {
        return NewFunction(Get, &field, sizeof field, TypeOf<T>(), {{&TypeOf<C>()}});
    }
    static Function Setter(T C::*field) {
        return NewFunction(Set, &field, sizeof field, TypeOf<void>(), {{&TypeOf<C>()}, {&TypeOf<T>()}});
    }
    static Value Get(const std::byte* target, Value* arguments) { return ToValue(Access(target, arguments[0])); }
    static Value Set(const std::byte* target, Value* arguments) {
        Access(target, arguments[0]) = FromValue<T>(arguments[1]);
        return Value();
    }
    static T& Access(const std::byte* target, const Value& self) {
        return FromValue<C>(self).*ReadTarget<T C::*>(target);
    }
};

// The getter and setter of a variable.
template <class T>
struct VariableBinder {
    static Function Getter(T* variable) { return NewFunction(Get, &variable, sizeof variable, TypeOf<T>(), {}); }
    static Function Setter(T* variable) {
        return NewFunction(Set, &variable, sizeof variable, TypeOf<void>(), {{&TypeOf<T>()}});
    }
    static Value Get(const std::byte* target, Value*) { return ToValue(*ReadTarget<T*>(target)); }
    static Value Set(const std::byte* target, Value* arguments) {
        *ReadTarget<T*>(target) = FromValue<T>(arguments[0]);
        return Value();
    }
};

template <class... Args>
struct OverloadPicker {
    template <class R>
    constexpr auto operator()(R (*function)(Args...)) const {
        return function;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(Args...)) const {
        return method;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(Args...) const) const {
        return method;
    }
};

}  // namespace detail

// How many arguments a function, method or capture-less lambda takes, a method's object included.
template <class F>
inline constexpr size_t kArity = detail::ArityOf<F>::value;

template <class F>
Function BindFunction(F function) {
    if constexpr (std::is_class_v<F>) {
        return BindFunction(+function);
    } else {
        return detail::Binder<F>::Bind(function);
    }
}

// Picks among overloads by their parameters: `Overload<int, float>(&Facade::Make)`.
template <class... Args>
inline constexpr detail::OverloadPicker<Args...> Overload;

}  // namespace brannock::inline base
