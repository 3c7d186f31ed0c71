// Objects with identity, and the shared references to them.
#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <utility>

#include "base/cast.h"
#include "base/error.h"

namespace brannock::inline base {

struct Type;
class TypeRegistry;

// The root of everything that is shared by `Ref`, or that scripts can hold.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    bool IsDestroyed() const { return m_destroyed; }
    // The object's class, or its nearest base that the type registry knows.
    virtual const Type& GetType() const;

protected:
    void MarkDestroyed() { m_destroyed = true; }

private:
    friend class RefBase;

    // The first count is the creator's, so a reference never frees a static, a member or a half-built object.
    mutable std::atomic<int> m_references = 1;
    bool m_destroyed = false;
};

// The untyped half of `Ref`, which lets a header hold references to classes that it only declares.
class RefBase {
public:
    // False for an absent object and for a destroyed one.
    explicit operator bool() const { return m_object && !m_object->m_destroyed; }
    // True only for an absent object.
    bool IsNull() const { return !m_object; }
    Object* Identity() const { return m_object; }
    bool IsOnlyReference() const { return m_object && m_object->m_references == 1; }

protected:
    struct Adopt {};

    RefBase() = default;
    RefBase(Object* object, Adopt) : m_object(object) {}
    explicit RefBase(Object* object) : m_object(object) {
        if (object) object->m_references.fetch_add(1, std::memory_order_relaxed);
    }
    RefBase(const RefBase& other) : RefBase(other.m_object) {}
    RefBase(RefBase&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefBase() {
        if (m_object) Release(m_object);
    }
    RefBase& operator=(const RefBase& other) { return *this = RefBase(other); }
    RefBase& operator=(RefBase&& other) noexcept {
        RefBase taken(std::move(other));
        std::swap(m_object, taken.m_object);
        return *this;
    }

private:
    static void Release(Object* object) noexcept;

    Object* m_object = nullptr;
};

// A shared reference. A destroyed object keeps its identity, tests as gone and throws on `->`.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    template <std::derived_from<T> U>
    Ref(U& object) : RefBase(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && (std::same_as<T, Object> || std::derived_from<U, T>)) Ref(Ref<U> other)
        : RefBase(std::move(other)) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) Throw(ErrorKind::NullReference);
        return *Get();
    }
    // Unchecked: the object even when it is destroyed.
    T* Get() const { return static_cast<T*>(Identity()); }
    // Null when the object is of another class.
    template <class U>
    Ref<U> As() const {
        return DynamicCast<U>(Identity());
    }

    bool operator==(const Ref& other) const { return Identity() == other.Identity(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    bool operator==(const Object* other) const { return Identity() == other; }
    // `ref == nullptr` would not say whether a destroyed object counts: use `!ref` or `IsNull`.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class U, class... Args>
    friend Ref<U> MakeRef(Args&&... args);

    Ref(T* object, Adopt adopt) : RefBase(object, adopt) {}
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...), typename Ref<T>::Adopt{});
}

}  // namespace brannock::inline base

template <class T>
struct std::hash<brannock::Ref<T>> {
    size_t operator()(const brannock::Ref<T>& ref) const noexcept { return std::hash<void*>()(ref.Identity()); }
};
