#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/curve.h"
#include "engine/core/names.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

/// Where a value is being read.
struct Reading {
    /// Where paths start.
    Node* node = nullptr;
    /// Where assets are looked for first.
    Bundle* bundle = nullptr;
    /// Content is strict about keys that name no field; saved and fetched files are not.
    bool allowUnknownKeys = false;
};

struct Writing {
    bool enumsAsNumbers = false;
};

/// While cloning: the copy of each original node and component.
using Copies = std::unordered_map<const Object*, Object*>;

/// How fields of type `T` are read from and written to data. Specialise it for a new kind of field:
///
///     static void Read(const Value& value, T& field, const Reading& reading);   // value.Fail() on a mistake
///     static Value Write(const T& field, const Writing& writing);
///     static void Redirect(T& field, const Copies& copies);                     // only if it holds `Ref`s
template <class T>
struct Codec;

template <class T>
void Redirect(T& field, const Copies& copies) {
    if constexpr (requires { Codec<T>::Redirect(field, copies); }) Codec<T>::Redirect(field, copies);
}

namespace codec {

// Vectors and rectangles are lists of numbers; one number serves for all of a vector, and a missing z keeps its value.
// Colours are "#rrggbb", "#rrggbbaa" or lists of numbers from 0 to 1.
void Read(const Value& value, bool& field);
void Read(const Value& value, float& field);
void Read(const Value& value, double& field);
void Read(const Value& value, std::string& field);
void Read(const Value& value, Value& field);
void Read(const Value& value, Vec2& field);
void Read(const Value& value, Vec3& field);
void Read(const Value& value, Vec4& field);
void Read(const Value& value, Vec2i& field);
void Read(const Value& value, Rect& field);
void Read(const Value& value, Color& field);
void Read(const Value& value, Curve& field);
void Read(const Value& value, LayerMask& field);

inline Value Write(Value field) {
    return field;
}
Value Write(const Vec2& field);
Value Write(const Vec3& field);
Value Write(const Vec4& field);
Value Write(const Vec2i& field);
Value Write(Rect field);
Value Write(Color field);
Value Write(const Curve& field);
Value Write(LayerMask field);

int ReadEnum(const Value& value, const std::vector<std::string>& names);
/// Null for a null value.
Node* ReadNode(const Value& path, const Reading& reading);
std::shared_ptr<Asset> ReadAsset(const Value& name, const AssetType& type, const Reading& reading);

template <class T>
concept Plain = !std::is_enum_v<T> && requires(const Value& value, T& field) {
    Read(value, field);
};

}  // namespace codec

template <codec::Plain T>
struct Codec<T> {
    static void Read(const Value& value, T& field, const Reading&) { codec::Read(value, field); }
    static Value Write(const T& field, const Writing&) { return codec::Write(field); }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct Codec<T> {
    static void Read(const Value& value, T& field, const Reading&) {
        if (!std::in_range<T>(value.AsInt64())) value.Fail(value.ToText() + " is out of range");
        field = static_cast<T>(value.AsInt64());
    }
    static Value Write(T field, const Writing&) { return field; }
};

/// By name or by number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Value& value, T& field, const Reading&) {
        field = static_cast<T>(codec::ReadEnum(value, EnumNames<T>()));
    }
    static Value Write(T field, const Writing& writing) {
        return writing.enumsAsNumbers ? Value(static_cast<int>(field)) : Value(NameOf(field));
    }
};

/// A node, or a component on it, by path (see `Node::Find`).
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& field, const Reading& reading) {
        Node* node = codec::ReadNode(value, reading);
        if constexpr (std::same_as<T, Node>) {
            field = node;
        } else {
            field = node ? node->Get<T>() : nullptr;
            if (node && !field) value.Fail("\"" + value.AsText() + "\" has no " + TypeName(typeid(T)));
        }
    }
    static Value Write(const Ref<T>& field, const Writing&) {
        if constexpr (std::same_as<T, Node>) {
            return field ? Value(field->FullPath()) : Value();
        } else {
            return field ? Value(field->Owner().FullPath()) : Value();
        }
    }
    static void Redirect(Ref<T>& field, const Copies& copies) {
        if (const auto copy = copies.find(field.Get()); copy != copies.end()) field = static_cast<T*>(copy->second);
    }
};

/// An asset by name.
template <class T>
requires requires {
    T::KIND;
}
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& value, std::shared_ptr<T>& field, const Reading& reading) {
        field = std::static_pointer_cast<T>(codec::ReadAsset(value, AssetType::Of<std::remove_const_t<T>>(), reading));
    }
    static Value Write(const std::shared_ptr<T>& field, const Writing&) {
        return field ? Value(field->Name()) : Value();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& field, const Reading& reading) {
        field.reset();
        if (!value.IsNull()) Codec<T>::Read(value, field.emplace(), reading);
    }
    static Value Write(const std::optional<T>& field, const Writing& writing) {
        return field ? Codec<T>::Write(*field, writing) : Value();
    }
    static void Redirect(std::optional<T>& field, const Copies& copies) {
        if (field) ::Redirect(*field, copies);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& field, const Reading& reading) {
        std::vector<T> elements;
        for (const Value& source : value.AsList()) {
            T element{};
            Codec<T>::Read(source, element, reading);
            elements.push_back(std::move(element));
        }
        field = std::move(elements);
    }
    static Value Write(const std::vector<T>& field, const Writing& writing) {
        Value::List list;
        for (const T& element : field) list.push_back(Codec<T>::Write(element, writing));
        return list;
    }
    static void Redirect(std::vector<T>& field, const Copies& copies) {
        for (auto&& element : field) ::Redirect(element, copies);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Read(const Value& value, std::map<std::string, T>& field, const Reading& reading) {
        std::map<std::string, T> members;
        for (const auto& [key, source] : value.AsMap()) Codec<T>::Read(source, members[key], reading);
        field = std::move(members);
    }
    static Value Write(const std::map<std::string, T>& field, const Writing& writing) {
        Value::Map map;
        for (const auto& [key, member] : field) map.push_back({key, Codec<T>::Write(member, writing)});
        return map;
    }
    static void Redirect(std::map<std::string, T>& field, const Copies& copies) {
        for (auto& [key, member] : field) ::Redirect(member, copies);
    }
};
