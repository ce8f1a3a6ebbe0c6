#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Moves its rectangle to another anchored position while its canvas is narrower than a width, and back once it is
/// wide again: for a corner button that would reach into the middle of a squarer screen, or over its edge.
class NarrowPlace : public Component {
public:
    static void Describe(Type<NarrowPlace>& type);

    /// In the canvas's units.
    float narrowerThan = 0;
    /// The anchored position meanwhile.
    Vec2 at{0};

private:
    void OnLateFrame() override;

    std::optional<Vec2> wideAt;
    bool narrow = false;
};
