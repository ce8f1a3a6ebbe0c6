#include <vector>

#include "engine/core/rng.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace {

constexpr float FIRST_SWING_DEGREES = 45;
constexpr float PUNCH_WOBBLES = 1.5f;

/// The offsets that a shake passes through, from none to none.
std::vector<Vec3> Swings(const Shake& shake, float seconds) {
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrations) * seconds));
    const Vec3 strength = glm::abs(shake.strength);
    const float reach = std::max({strength.x, strength.y, strength.z});

    std::vector<Vec3> swings{Vec3(0)};
    float degrees = FIRST_SWING_DEGREES;
    for (int i = 0; i < count - 1; ++i) {
        const float left = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        const Vec2 direction = Rotated({1, 0}, degrees);
        swings.push_back(Normalized(Vec3(direction, direction.x) * shake.strength) * reach * left);
        degrees += 180 + rng::Real(-shake.randomness, shake.randomness);
    }
    swings.emplace_back(0);
    return swings;
}

Vec3 Along(const std::vector<Vec3>& points, float progress) {
    const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
    const size_t from = std::min(static_cast<size_t>(place), points.size() - 2);
    return Lerp(points[from], points[from + 1], place - static_cast<float>(from));
}

}  // namespace

namespace tween {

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
        return [&node, offset, start = node.LocalPosition()](float t) { node.SetLocalPosition(start + offset * t); };
    });
}

Tween JumpTo(Node& node, Vec3 position, float height, float seconds) {
    const auto begin = [&node, position, height] {
        return [&node, position, height, start = node.Position()](float t) {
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
            node.SetLocalRotation(glm::normalize(glm::slerp(start, end, t)));
        };
    });
}

Tween RotateBy(Node& node, float degrees, float seconds) {
    return Custom(node, seconds, [&node, degrees] {
        return [&node, degrees, start = node.LocalRotation()](float t) {
            node.SetLocalRotation(start * FromEuler({0, 0, degrees * t}));
        };
    });
}

Tween ShakePosition(Node& node, const Shake& shake, float seconds) {
    const auto begin = [&node, shake, seconds] {
        return [&node, swings = Swings(shake, seconds), start = node.LocalPosition()](float t) {
            node.SetLocalPosition(start + Along(swings, t));
        };
    };
    return Custom(node, seconds, begin).WithEase(Ease::Linear);
}

Tween ShakeScale(Node& node, const Shake& shake, float seconds) {
    const auto begin = [&node, shake, seconds] {
        return [&node, swings = Swings(shake, seconds), start = node.LocalScale()](float t) {
            node.SetLocalScale(start + Along(swings, t));
        };
    };
    return Custom(node, seconds, begin).WithEase(Ease::Linear);
}

Tween PunchScale(Node& node, float amount, float seconds) {
    const auto begin = [&node, amount] {
        return [&node, amount, start = node.LocalScale()](float t) {
            node.SetLocalScale(start * (1 + amount * std::sin(2 * PI * PUNCH_WOBBLES * t) * (1 - t)));
        };
    };
    return Custom(node, seconds, begin).WithEase(Ease::Linear);
}

}  // namespace tween
