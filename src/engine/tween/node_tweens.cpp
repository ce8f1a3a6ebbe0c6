/*
 * Builds the ready-made tweens that move, scale, turn, shake and punch a node. Simple ones go
 * through `tween::To` with a getter and a setter; the others give `Custom` a function that
 * captures the start and returns the setter for each progress value. Shakes and punches write
 * through a shared `Wobble`, which remembers where the vector rests so that overlapping effects
 * return to the same place.
 */
#include <vector>

#include "engine/core/rng.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace {

constexpr float FIRST_SWING_DEGREES = 45;
constexpr float PUNCH_WOBBLES = 1.5f;

/// The offsets that a shake passes through, from none to none.
std::vector<Vec3> Swings(const Shake& shake, float seconds) {
    // With 10 vibrations a second for 0.5 seconds the count is 5: four swings between the two zero
    // ends. The minimum of 2 leaves at least one swing.
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrations) * seconds));
    const Vec3 strength = glm::abs(shake.strength);
    const float reach = std::max({strength.x, strength.y, strength.z});

    std::vector<Vec3> swings{Vec3(0)};
    float degrees = FIRST_SWING_DEGREES;
    for (int i = 0; i < count - 1; ++i) {
        // With a count of 5 the four swings keep 1, 0.8, 0.6 and 0.4 of the reach.
        const float left = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        const Vec2 direction = Rotated({1, 0}, degrees);
        // Strength shapes the direction, and normalizing then gives each swing the length of the
        // largest strength before fading. The z axis shares the x part of the direction.
        swings.push_back(Normalized(Vec3(direction, direction.x) * shake.strength) * reach * left);
        // Each swing goes roughly opposite to the last, off by up to `randomness` degrees either
        // way.
        degrees += 180 + rng::Real(-shake.randomness, shake.randomness);
    }
    swings.emplace_back(0);
    return swings;
}

// Treats the points as evenly spaced in time. With 6 points, progress 0.5 gives place 2.5, halfway
// between points 2 and 3. Capping `from` at the second to last point keeps progress 1 inside the
// list. Needs at least two points.
Vec3 Along(const std::vector<Vec3>& points, float progress) {
    const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
    const size_t from = std::min(static_cast<size_t>(place), points.size() - 2);
    return Lerp(points[from], points[from + 1], place - static_cast<float>(from));
}

// `Wobble::Of` tells vectors apart by the address of this struct, so callers must pass the shared
// constants below and not copies.
struct NodeVector {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};

constexpr NodeVector POSITION{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr NodeVector SCALE{&Node::LocalScale, &Node::SetLocalScale};

/// Where a shaken vector rests. One shake that begins in the middle of another takes this over, or a thing that is
/// tapped again and again would drift and swell.
struct Wobble {
    static std::shared_ptr<Wobble> Of(Node& node, const NodeVector& vector) {
        static std::vector<std::shared_ptr<Wobble>> begun;
        // Wobbles at rest or overwritten by others are dropped first, so their old rest values
        // cannot be taken over. A tween that still uses one keeps it alive through its own
        // pointer.
        std::erase_if(begun, [](const auto& wobble) { return !wobble->IsUnderWay(); });
        for (const auto& wobble : begun) {
            if (wobble->node == &node && &wobble->vector == &vector) return wobble;
        }
        const Vec3 now = (node.*vector.get)();
        // `shown` starts equal to `rest`, so a new wobble is not under way until its first real
        // offset.
        return begun.emplace_back(std::make_shared<Wobble>(Wobble{node, vector, now, now}));
    }

    /// Not once it is at rest, or something else has written to the node.
    bool IsUnderWay() const { return node && shown != rest && (*node.*vector.get)() == shown; }

    void Show(Vec3 offset) {
        shown = rest + offset;
        (*node.*vector.set)(shown);
    }

    Ref<Node> node;
    const NodeVector& vector;
    // The base to which offsets are added, so they never pile up from frame to frame.
    Vec3 rest;
    Vec3 shown;
};

Tween ShakeAbout(Node& node, const NodeVector& vector, const Shake& shake, float seconds) {
    // The swings are drawn and the rest value found when `begin` is called, not when the tween is
    // built.
    const auto begin = [&node, &vector, shake, seconds] {
        return [swings = Swings(shake, seconds), wobble = Wobble::Of(node, vector)](float t) {
            wobble->Show(Along(swings, t));
        };
    };
    return tween::Custom(node, seconds, begin).WithEase(Ease::Linear);
}

}  // namespace

namespace tween {

// Works on `Position`, where `LocalMoveTo` works on `LocalPosition`.
Tween MoveTo(Node& node, Vec3 position, float seconds) {
    const auto get = [&node] { return node.Position(); };
    const auto set = [&node](Vec3 value) { node.SetPosition(value); };
    return To(node, get, set, position, seconds);
}

Tween LocalMoveTo(Node& node, Vec3 position, float seconds) {
    const auto get = [&node] { return node.LocalPosition(); };
    const auto set = [&node](Vec3 value) { node.SetLocalPosition(value); };
    return To(node, get, set, position, seconds);
}

Tween LocalMoveBy(Node& node, Vec3 offset, float seconds) {
    return Custom(node, seconds, [&node, offset] {
        // Each step is worked out from the captured start, so two of these running on one node
        // overwrite each other instead of adding up.
        return [&node, offset, start = node.LocalPosition()](float t) { node.SetLocalPosition(start + offset * t); };
    });
}

Tween JumpTo(Node& node, Vec3 position, float height, float seconds) {
    const auto begin = [&node, position, height] {
        return [&node, position, height, start = node.Position()](float t) {
            // The arc 4 * height * t * (1 - t) is 0 at both ends and peaks in the middle: for a
            // height of 2 it adds 1.5 at t = 0.25 and 2 at t = 0.5.
            node.SetPosition(LerpUnclamped(start, position, t) + Vec3(0, 4 * height * t * (1 - t), 0));
        };
    };
    return Custom(node, seconds, begin).WithEase(Ease::Linear);
}

Tween ScaleTo(Node& node, Vec3 scale, float seconds) {
    const auto get = [&node] { return node.LocalScale(); };
    const auto set = [&node](Vec3 value) { node.SetLocalScale(value); };
    return To(node, get, set, scale, seconds);
}

Tween ScaleTo(Node& node, float scale, float seconds) {
    return ScaleTo(node, Vec3(scale), seconds);
}

Tween RotateTo(Node& node, Vec3 degrees, float seconds) {
    return Custom(node, seconds, [&node, end = FromEuler(degrees)] {
        return [&node, end, start = node.LocalRotation()](float t) {
            // `slerp` takes the shorter way round, so a turn of 270 degrees goes 90 degrees the
            // other way. `RotateBy` serves for longer turns.
            node.SetLocalRotation(glm::normalize(glm::slerp(start, end, t)));
        };
    });
}

Tween RotateBy(Node& node, float degrees, float seconds) {
    return Custom(node, seconds, [&node, degrees] {
        return [&node, degrees, start = node.LocalRotation()](float t) {
            // Scales the angle before making the rotation, so 360 degrees is a full turn and not a
            // standstill.
            node.SetLocalRotation(start * FromEuler({0, 0, degrees * t}));
        };
    });
}

Tween ShakePosition(Node& node, const Shake& shake, float seconds) {
    return ShakeAbout(node, POSITION, shake, seconds);
}

Tween ShakeScale(Node& node, const Shake& shake, float seconds) {
    return ShakeAbout(node, SCALE, shake, seconds);
}

Tween PunchScale(Node& node, float amount, float seconds) {
    const auto begin = [&node, amount] {
        return [amount, wobble = Wobble::Of(node, SCALE)](float t) {
            // One and a half sine waves that fade out. With an amount of 0.2, t = 1/6 is the first
            // crest and adds about 0.167 of the rest scale; at t = 1 nothing is left. `ShakeScale`
            // shares the same rest value.
            wobble->Show(wobble->rest * amount * std::sin(2 * PI * PUNCH_WOBBLES * t) * (1 - t));
        };
    };
    return Custom(node, seconds, begin).WithEase(Ease::Linear);
}

}  // namespace tween
