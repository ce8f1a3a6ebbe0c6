/*
 * Works out the shared helpers for colours, boxes, blends, angles and vectors. They keep no state
 * between calls: what SmoothDamp has to remember lives in the caller's `velocity`. Several give a
 * fixed answer where the plain formula would divide by zero.
 */
#include "engine/core/math.h"

#include <charconv>
#include <glm/gtc/noise.hpp>

namespace {

constexpr float TINY = 1e-5f;

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a `smoothTime` of zero from dividing by zero; the value then all but jumps
    // to the target.
    const float omega = 2 / std::max(smoothTime, TINY);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    // Needs the velocity from before this step, so it is worked out before the next line changes
    // it. This is the spring's exact solution, so two half steps end where one whole step does,
    // apart from rounding.
    const T push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    return target + (offset + push) * decay;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    const size_t digits = text.size() == 4 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned level = 0;
        // Comparing the end catches a pair that is only half a number, such as "1g".
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return std::nullopt;
        // "#f80" gives 15/15, 8/15 and 0/15; alpha keeps its 1 unless a fourth pair is there.
        channels[i] = level / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() / 2.0f;
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis]) * half[axis]);
    return {center - reach, center + reach};
}

Color Gradient(std::span<const Color> colors, float share) {
    if (colors.empty()) return Color::White();
    const float place = Clamp01(share) * static_cast<float>(colors.size() - 1);
    const auto from = static_cast<size_t>(place);
    // Three colours at share 0.75 give place 1.5, halfway from colour 1 to colour 2. At share 1
    // `from` is the last colour, and the limit keeps its neighbour within the list.
    return Lerp(colors[from], colors[std::min(from + 1, colors.size() - 1)], place - static_cast<float>(from));
}

float InverseLerp(float from, float to, float value) {
    // The limits may run downwards: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // -30 wrapped to 360 gives 330. A tiny negative value can round up to `length` itself, and a
    // length of zero gives NaN; both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

int Modulo(int value, int count) {
    // -1 % 5 is -1 in C++; adding 5 makes it 4, and the second remainder brings results that were
    // not negative back into range.
    return (value % count + count) % count;
}

float PingPong(float value, float length) {
    // With length 3, the value 4 comes back down to 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float SmoothStep(float from, float to, float t) {
    return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 gives 20, and back gives -20; an exact half turn is 180, not -180.
    return turn > 180 ? turn - 360 : turn;
}

float PerlinNoise(float x, float y) {
    return glm::perlin(Vec2(x, y)) / 2 + 0.5f;
}

float MoveTowards(float current, float target, float maxStep) {
    // Landing on the target itself keeps the value from swinging around it.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > TINY ? vector / length : Vec3();
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, since both lengths scale the two arguments alike, and stays exact
    // near 0 and 180 degrees, where an arc cosine would not. A zero vector gives 0.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec2 Rotated(Vec2 vector, float degrees) {
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor turns first. ToEuler takes this very order apart, so the two must
    // change together.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can leave the sine just beyond 1, where asin would give NaN.
    Vec3 radians(std::asin(Clamp(-m[2][1], -1, 1)), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // Looking straight up or down, turns about y and z are the same turn.
    if (std::abs(m[2][1]) > 1 - TINY) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
    const Vec3 degrees = glm::degrees(radians);
    // asin and atan2 also give negative angles, so -90 becomes 270.
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}
