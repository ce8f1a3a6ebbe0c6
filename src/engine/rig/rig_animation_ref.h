#pragma once

#include "engine/scene/codec.h"

/// A field that names an animation, and can be handed to `Rig::Play` as it is. Content spells it "walk", which the
/// build checks against the nearest `Rig` (at or below the node, else below its parent, and so on), or
/// "creatures/small:walk" to have it checked against that rig.
struct RigAnimationRef {
    std::string name;

    operator std::string_view() const { return name; }
    bool IsEmpty() const { return name.empty(); }
    bool operator==(const RigAnimationRef&) const = default;
};

template <>
struct Codec<RigAnimationRef> {
    static void Read(const Value& value, RigAnimationRef& field, const Reading& reading);
    static Value Write(const RigAnimationRef& field, const Writing&) { return field.name; }
};
