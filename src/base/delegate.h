// Callbacks that can be compared, and events made of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "base/object.h"

namespace brannock::inline base {

// What a delegate calls. Two targets are the same when owner and method are. A plain closure is its own owner, so it
// is the same only as itself; it keeps no owner, method or source, since most delegates are such closures.
struct DelegateTarget : Object {
    using Method = std::array<std::byte, 2 * sizeof(void*)>;

    virtual const void* Owner() const { return this; }
    virtual Method GetMethod() const { return {}; }
    // The script function behind the target, if there is one.
    virtual Ref<Object> Source() const { return nullptr; }
};

template <class Signature>
class Delegate;

// Equal to its copies, to a delegate of the same function, of the same owner and method, or of the same script
// function. Calling an empty one is a null-reference error.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F function) {
        if constexpr (std::is_pointer_v<F>) {
            m_target = MakeRef<NamedClosure<F>>(function, nullptr, MethodOf(function));
        } else {
            m_target = MakeRef<Closure<F>>(std::move(function));
        }
    }

    // Keeps an owner that is an `Object` in memory. The method is called even when the owner has been destroyed.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Owner* owner, Method method) {
        Ref<Object> held;
        if constexpr (std::derived_from<Owner, Object>) held = owner;
        const auto call = [owner, method, held](Args... args) -> R {
            return (owner->*method)(std::forward<Args>(args)...);
        };
        m_target = MakeRef<NamedClosure<decltype(call)>>(call, owner, MethodOf(method));
    }

    // A delegate that stands for `source` and is equal to every other one that does.
    template <class F>
    static Delegate For(Ref<Object> source, F function) {
        Delegate delegate;
        const void* owner = source.Identity();
        delegate.m_target =
            MakeRef<NamedClosure<F>>(std::move(function), owner, DelegateTarget::Method{}, std::move(source));
        return delegate;
    }
    Ref<Object> Source() const { return m_target ? m_target->Source() : nullptr; }

    explicit operator bool() const { return !m_target.IsNull(); }
    R operator()(Args... args) const {
        const Ref<Target> running = m_target;  // The call may replace this delegate.
        return running->Call(std::forward<Args>(args)...);
    }
    void CallIfSet(Args... args) const {
        if (*this) (*this)(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (!*this || !other) return !*this && !other;
        return m_target->Owner() == other.m_target->Owner() && m_target->GetMethod() == other.m_target->GetMethod();
    }

private:
    struct Target : DelegateTarget {
        virtual R Call(Args... args) = 0;
    };
    template <class F>
    struct Closure final : Target {
        explicit Closure(F f) : function(std::move(f)) {}
        R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
        F function;
    };
    // A function pointer, an owner's method or a script function.
    template <class F>
    struct NamedClosure final : Target {
        NamedClosure(F f, const void* owner, DelegateTarget::Method method, Ref<Object> source = nullptr)
            : function(std::move(f)), owner(owner), method(method), source(std::move(source)) {}
        R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
        const void* Owner() const override { return owner; }
        DelegateTarget::Method GetMethod() const override { return method; }
        Ref<Object> Source() const override { return source; }

        F function;
        const void* owner;
        DelegateTarget::Method method;
        Ref<Object> source;
    };

    static DelegateTarget::Method MethodOf(auto method) {
        DelegateTarget::Method bytes{};
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    Ref<Target> m_target;
};

using Action = Delegate<void()>;

template <class Signature>
class Event;

// Calls a snapshot of its listeners in order of adding. A listener may be added twice; removing takes the last
// equal one. An error ends the call and reaches the caller.
template <class... Args>
class Event<void(Args...)> {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) {
        if (listener) Edit().push_back(std::move(listener));
    }
    bool Remove(const Listener& listener) {
        if (!Contains(listener)) return false;
        auto& listeners = Edit();
        listeners.erase(std::find(listeners.rbegin(), listeners.rend(), listener).base() - 1);
        return true;
    }
    void Clear() { m_listeners.reset(); }

    bool Contains(const Listener& listener) const {
        return m_listeners && std::find(m_listeners->begin(), m_listeners->end(), listener) != m_listeners->end();
    }
    size_t Count() const { return m_listeners ? m_listeners->size() : 0; }
    explicit operator bool() const { return Count() != 0; }

    void operator()(Args... args) const {
        ForEach([&](const Listener& listener) { listener(args...); });
    }
    void ForEach(auto&& visit) const {
        if (const auto snapshot = m_listeners) {
            for (const Listener& listener : *snapshot) visit(listener);
        }
    }

private:
    // Copied on write, so that raising the event allocates nothing.
    std::vector<Listener>& Edit() {
        if (!m_listeners) m_listeners = std::make_shared<std::vector<Listener>>();
        if (m_listeners.use_count() > 1) m_listeners = std::make_shared<std::vector<Listener>>(*m_listeners);
        return *m_listeners;
    }

    std::shared_ptr<std::vector<Listener>> m_listeners;
};

}  // namespace brannock::inline base
