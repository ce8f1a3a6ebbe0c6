#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

/// Base of everything that a `Ref` can point to. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire();

private:
    template <class T>
    friend class Ref;

    [[noreturn]] static void ThrowEmpty(const std::type_info& ref);

    /// The object's cell in a table that lives for the whole run. Its number moves on when the object goes.
    uint32_t* cell;
    uint32_t generation;
};

/// The way to keep a node or component beyond a call: it reads as empty once its target is gone.
/// Dereferencing an empty one throws. `T` may be incomplete until a `Ref` is made from a pointer.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(T& object) : Ref(&object) {}
    /// Points to a part of `owner`, such as an interface that it implements.
    Ref(T* part, const Object* owner)
        : target(part), cell(owner ? owner->cell : nullptr), generation(owner ? owner->generation : 0) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : target(other.Get()), cell(other.cell), generation(other.generation) {}

    /// The target, or null.
    T* Get() const { return cell && *cell == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Has the processor fetch the target, for loops over many to ask ahead. Harmless when it is gone.
    void Prefetch() const { __builtin_prefetch(target); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) Object::ThrowEmpty(typeid(Ref));
        return object;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class Other>
    friend class Ref;

    T* target = nullptr;
    const uint32_t* cell = nullptr;
    uint32_t generation = 0;
};
