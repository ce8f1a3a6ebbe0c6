#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/type_detail.h"

template <class T>
const TypeInfo& TypeOf();

/// Given to `static void Describe(Type<T>&)`, where a component or a plain record lists its members once. That list
/// serves loading, cloning, button bindings, named messages, inspection and the build's checks.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over all that the base component describes.
    template <class B>
    Type& Base() {
        static_assert(std::derived_from<T, B> && std::derived_from<B, Component>);
        info.Inherit(TypeOf<B>());
        return *this;
    }

    /// A member that content sets. Its type needs a `Codec`.
    template <class M, class Holder>
    Type& Field(const char* name, M Holder::*member) {
        return Add<detail::MemberField<T, M>>(name, member);
    }

    /// A field that goes through a getter and a setter: member functions, or lambdas that take the object first.
    template <class Getter, class Setter>
    Type& Property(const char* name, Getter get, Setter set) {
        return Add<detail::PropertyField<T, Getter, Setter>>(name, get, set);
    }

    /// State worth inspecting: a member, a const member function or a lambda that takes the object.
    template <class Getter>
    Type& Watch(const char* name, Getter get) {
        return Add<detail::WatchedField<T, Getter>>(name, get);
    }

    /// What buttons, clips and named messages may call. It takes one argument at most; a routine is started.
    template <class Result, class Holder, class... Args>
    Type& Action(const char* name, Result (Holder::*method)(Args...)) {
        static_assert(sizeof...(Args) <= 1);
        const auto run = [method](Component& component, [[maybe_unused]] const Value& argument) {
            T& self = static_cast<T&>(component);
            if constexpr (std::same_as<Result, Routine>) {
                self.StartRoutine((self.*method)(detail::ReadArgument<std::decay_t<Args>>(argument)...));
            } else {
                (self.*method)(detail::ReadArgument<std::decay_t<Args>>(argument)...);
            }
        };
        const auto check = []([[maybe_unused]] const Value& argument) {
            (detail::ReadArgument<std::decay_t<Args>>(argument), ...);
        };
        info.actions.push_back({name, run, check});
        return *this;
    }

    /// A member function that the build runs on loaded content, before any `OnCreate`. It throws `DataError`.
    template <class Method>
    Type& Check(Method method) {
        info.checks.push_back([method](Component& component) { std::invoke(method, static_cast<T&>(component)); });
        return *this;
    }

    /// Lower orders are created and stepped first; the default is 0.
    Type& Order(int order) {
        info.order = order;
        return *this;
    }

private:
    template <class Kind, class... Args>
    Type& Add(Args... args) {
        info.AddField(std::unique_ptr<const FieldInfo>(new Kind(args...)));
        return *this;
    }

    TypeInfo& info;
};

namespace detail {

/// A class without a `Describe` of its own is described by the one that it inherits.
template <class T, class Described>
TypeInfo MakeTypeInfo(void (*describe)(Type<Described>&)) {
    TypeInfo info;
    info.name = TypeName(typeid(T));
    if constexpr (std::derived_from<T, Component>) {
        if constexpr (!std::same_as<T, Component>) {
            info.Inherit(TypeOf<Component>());
            if constexpr (std::is_default_constructible_v<T>) {
                info.create = [] { return std::unique_ptr<Component>(new T); };
            }
        }
        info.matches = [](const Component& component) {
            return std::same_as<T, Component> || dynamic_cast<const T*>(std::addressof(component));
        };
    }
    Type<Described> type(info);
    describe(type);
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::MakeTypeInfo<T>(&T::Describe);
    return info;
}

/// Makes components known to content by their class names.
template <class... Components>
void RegisterComponents() {
    (TypeInfo::Register(typeid(Components), TypeOf<Components>()), ...);
}

/// A plain record with a `Describe` is a map of its fields. Keys that are absent keep their values.
template <class T>
requires(!std::derived_from<T, Object>) && requires(Type<T>& type) {
    T::Describe(type);
}
struct Codec<T> {
    static void Read(const Value& value, T& record, const Reading& reading) {
        for (const Value::Member& member : value.AsMap()) TypeOf<T>().ReadField(&record, member, reading);
    }
    static Value Write(const T& record, const Writing& writing) { return TypeOf<T>().Write(&record, writing); }
    static void Redirect(T& record, const Copies& copies) { TypeOf<T>().Copy(&record, &record, copies); }
};

/// A record as JSON: its fields in order, enumerations as numbers.
template <class T>
std::string ToJson(const T& record) {
    return Codec<T>::Write(record, {.enumsAsNumbers = true}).ToJson();
}

/// Lays JSON over a record, ignoring unknown keys. Throws `DataError`, perhaps with some fields already set.
template <class T>
void OverwriteFromJson(std::string_view json, T& record) {
    Codec<T>::Read(Value::FromJson(json), record, {.allowUnknownKeys = true});
}
