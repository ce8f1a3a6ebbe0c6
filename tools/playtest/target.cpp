/*
 * Resolves what a playtest names into live scene nodes, and works out where they are in pixels and
 * in the world. Target splits off a trailing index, Matches picks the search by the form of the
 * text, and the resulting Spots hold a node, a node with the component it was found by, or a bare
 * point. Text is searched afresh on each call and so follows the scene as it changes, while a
 * Target made from a Spot keeps that one and only checks whether it is gone.
 */
#include "playtest/target.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"

namespace {

const Camera& CameraShowing(const Node& node) {
    const auto shows = [&](const Camera* camera) {
        return !camera->targetTexture && camera->layerMask.Has(node.layer);
    };
    const Camera* main = Camera::Main();
    if (!main) throw PlayError("no camera shows " + node.FullPath());
    // Another camera is used only when the main one does not show the node's layer and that one
    // does; if none does, the main camera serves after all. Cameras that draw into a texture do
    // not count as showing it, as their pixels are not the screen's.
    const auto other = std::ranges::find_if(Camera::All(), shows);
    return shows(main) || other == Camera::All().end() ? *main : **other;
}

std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::vector<std::string> numbers = text::Split(text, ",");
    // Anything but two numbers is no point, and Matches goes on to read it as a name.
    if (numbers.size() != 2) return std::nullopt;
    const auto x = text::ToDouble(numbers[0]);
    const auto y = text::ToDouble(numbers[1]);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

std::vector<Spot> NodesWhere(const std::function<bool(Node&)>& wanted) {
    std::vector<Spot> spots;
    for (Node* node : scenes::ActiveNodes()) {
        if (wanted(*node)) spots.emplace_back(*node);
    }
    return spots;
}

std::vector<Spot> NodesWithComponent(std::string_view typeName) {
    const TypeInfo* type = TypeInfo::Find(typeName);
    // An unknown type throws, while a known one without active nodes gives an empty list, so a
    // misspelt name is not mistaken for absence.
    if (!type) throw PlayError(fmt::format("there is no component called {}", typeName));
    std::vector<Spot> spots;
    for (Node* node : scenes::ActiveNodes()) {
        // Only the first matching component is kept, so a node yields one spot at most.
        const auto match = std::ranges::find_if(node->Components(), [&](auto& one) { return type->matches(*one); });
        if (match != node->Components().end()) spots.emplace_back(*node, match->get());
    }
    return spots;
}

/// A `call` without an argument matches a binding with any.
bool IsBoundTo(const Node& node, std::string_view call) {
    const auto calls = [&](const ActionBinding& binding) {
        const std::string bound = binding.ToText();
        // A binding "Shop.Open:hats" matches both "Shop.Open:hats" and "Shop.Open". Without a
        // colon, find returns npos and substr keeps the whole text.
        return bound == call || bound.substr(0, bound.find(':')) == call;
    };
    const Button* button = node.Get<Button>();
    const Toggle* toggle = node.Get<Toggle>();
    return (button && std::ranges::any_of(button->onClick.bindings, calls)) ||
           (toggle && std::ranges::any_of(toggle->onChange.bindings, calls));
}

std::vector<Spot> Matches(std::string_view text) {
    if (const auto point = ParsePoint(text)) return {Spot(*point)};
    if (text.starts_with('@')) return NodesWithComponent(text.substr(1));
    if (text.starts_with('!')) return NodesWhere([&](Node& node) { return IsBoundTo(node, text.substr(1)); });
    if (!text.starts_with('/')) return NodesWhere([&](Node& node) { return node.name == text; });
    // The suffix test on the node's own name spares building the full path of nodes that cannot
    // match.
    return NodesWhere([&](Node& node) { return text.ends_with(node.name) && node.FullPath() == text; });
}

}  // namespace

Vec2 Spot::Screen() const {
    if (point) return *point;
    if (const Canvas* canvas = Canvas::Above(*node)) {
        const UiRect* rect = node->Get<UiRect>();
        return rect ? rect->ScreenRect().Center() : canvas->WorldToScreen(World());
    }
    const Collider2D* collider = node->Get<Collider2D>();
    // Collider bounds are flat, so the node's own z completes the point for the camera.
    return CameraShowing(*node).WorldToScreen(collider ? Vec3(collider->WorldBounds().Center(), World().z) : World());
}

Vec3 Spot::World() const {
    if (!point) return node->Position();
    return Camera::Main() ? Camera::Main()->ScreenToWorld(*point) : Vec3(0);
}

bool Spot::IsOnScreen() const {
    return Rect::FromCorners(Vec2(0), screen::Size()).Contains(Screen());
}

Value Spot::Fields() const {
    return component ? component->Info().Write(component.Get()) : Value::Map();
}

Value Spot::Describe() const {
    const Vec3 world = World();
    // Without a main camera, Screen would throw for a node outside any canvas, so such a node is
    // reported at 0, 0. Fixed points and nodes under a canvas need no camera.
    const Vec2 pixel = Camera::Main() || point || Canvas::Above(*node) ? Screen() : Vec2(0);
    return Value::Map{{"path", node ? node->FullPath() : ""},
                      {"screen", Value::List{pixel.x, pixel.y}},
                      {"world", Value::List{world.x, world.y, world.z}},
                      {"fields", Fields()}};
}

// The text serves only for messages here: with a known spot, All returns before parsing it.
Target::Target(const Spot& spot) : text(spot.node ? spot.node->FullPath() : "the spot"), known(spot) {}

std::vector<Spot> Target::All() const {
    if (known) return known->IsGone() ? std::vector<Spot>() : std::vector{*known};

    const size_t mark = text.rfind('#');
    // Only a number after the last "#" is an index; otherwise the whole text is matched as it
    // stands. "@Button #2" becomes "@Button" and gives the third match, or an empty list if there
    // are just two.
    const std::optional<int> index = mark == std::string::npos ? std::nullopt : text::ToInt(text.substr(mark + 1));
    if (!index) return Matches(text);
    const std::vector<Spot> all = Matches(text::Trim(std::string_view(text).substr(0, mark)));
    if (*index < 0 || *index >= std::ssize(all)) return {};
    return {all[*index]};
}

Spot Target::First() const {
    const std::vector<Spot> all = All();
    if (all.empty()) throw PlayError("nothing matches " + text);
    return all.front();
}
