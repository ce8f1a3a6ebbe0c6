#pragma once

#include <stdexcept>

#include "engine/scene/component.h"

/// What a player was asked to do cannot be done.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One thing on the screen: a node, or a fixed point.
class Spot {
public:
    explicit Spot(Vec2 screenPoint) : point(screenPoint) {}
    explicit Spot(Node& node, Component* component = nullptr) : node(node), component(component) {}

    /// In pixels: the middle of the node's interface rectangle or 2D collider, else its position.
    Vec2 Screen() const;
    Vec3 World() const;
    bool IsOnScreen() const;
    /// Whether it was a node, and that is destroyed or switched off by now.
    bool IsGone() const { return !point && !(node && node->IsActive()); }
    /// The described fields of the component that it was found by.
    Value Fields() const;
    /// {path, screen, world, fields}
    Value Describe() const;

    Ref<Node> node;

private:
    Ref<Component> component;
    std::optional<Vec2> point;
};

/// Says which spots are meant. As text it is "640,360", "@Component", "!Type.Action", "!Type.Action:argument",
/// "/Path/To/Node" or "NodeName", and a "#2" after it picks one match, from 0. Only active nodes match.
class Target {
public:
    Target(std::string text) : text(std::move(text)) {}
    Target(const char* text) : text(text) {}
    Target(const Spot& spot);
    Target(Vec2 screenPoint) : Target(Spot(screenPoint)) {}
    Target(Node& node) : Target(Spot(node)) {}

    std::vector<Spot> All() const;
    /// Throws `PlayError` when nothing matches.
    Spot First() const;
    const std::string& Text() const { return text; }

private:
    std::string text;
    std::optional<Spot> known;
};
