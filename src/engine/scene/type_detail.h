/*
 * Lets described objects be read, written and copied through a `void*` by wrapping member
 * pointers, getters and setters in the untyped `FieldInfo` interface. The field classes get the
 * typed object back with `As` and leave the conversion to and from `Value` to the `Codec` of the
 * held type. `WatchedField` needs just a getter, and `PropertyField` builds on it by adding a
 * setter.
 */
#pragma once

#include "engine/scene/type_info.h"

// The kinds of field behind `Type`.
namespace detail {

// A component's `void*` was made from a `Component*`, so it has to become a `Component` again
// before the cast down to `T`; going straight to `T` could give a wrong address. A record is
// stored as `T` itself.
template <class T>
T& As(const void* object) {
    using Stored = std::conditional_t<std::derived_from<T, Component>, Component, T>;
    return static_cast<T&>(*static_cast<Stored*>(const_cast<void*>(object)));
}

template <class T, class M>
class MemberField : public FieldInfo {
public:
    MemberField(const char* name, M T::*member) : FieldInfo(name), member(member) {}

    Value Write(const void* object, const Writing& writing) const override {
        return Codec<M>::Write(As<T>(object).*member, writing);
    }
    void Read(void* object, const Value& value, const Reading& reading) const override {
        Codec<M>::Read(value, As<T>(object).*member, reading);
    }
    void Copy(void* object, const void* original, const Copies& copies) const override {
        // `Redirect` works on the copy after the assignment, so the original's member stays as it
        // was.
        As<T>(object).*member = As<T>(original).*member;
        Redirect(As<T>(object).*member, copies);
    }

private:
    M T::*member;
};

template <class T, class Getter>
class WatchedField : public FieldInfo {
public:
    using Held = std::decay_t<std::invoke_result_t<const Getter&, T&>>;

    WatchedField(const char* name, Getter get) : FieldInfo(name), get(get) {}

    bool IsSettable() const override { return false; }
    Value Write(const void* object, const Writing& writing) const override {
        return Codec<Held>::Write(Get(object), writing);
    }

protected:
    Held Get(const void* object) const { return std::invoke(get, As<T>(object)); }

private:
    Getter get;
};

template <class T, class Getter, class Setter>
class PropertyField : public WatchedField<T, Getter> {
public:
    PropertyField(const char* name, Getter get, Setter set) : WatchedField<T, Getter>(name, get), set(set) {}

    bool IsSettable() const override { return true; }
    void Read(void* object, const Value& value, const Reading& reading) const override {
        // The codec reads over the present value, so whatever it leaves untouched reaches the
        // setter unchanged.
        auto held = this->Get(object);
        Codec<decltype(held)>::Read(value, held, reading);
        std::invoke(set, As<T>(object), std::move(held));
    }
    void Copy(void* object, const void* original, const Copies& copies) const override {
        auto held = this->Get(original);
        Redirect(held, copies);
        std::invoke(set, As<T>(object), std::move(held));
    }

private:
    Setter set;
};

/// Bindings and messages carry their argument as text, whatever its type.
template <class T>
T ReadArgument(const Value& argument) {
    T read{};
    // For a number or bool, the text "2.5" is parsed to the number 2.5 first. For other types the
    // text "5" stays text.
    const bool spelledOut = std::is_arithmetic_v<T> && argument.IsText();
    Codec<T>::Read(spelledOut ? Value::FromJson(argument.AsText()) : argument, read, {});
    return read;
}

}  // namespace detail
