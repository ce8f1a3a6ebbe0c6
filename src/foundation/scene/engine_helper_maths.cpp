#include <bit>

#include "foundation/scene/engine_helper.h"

namespace YUVEX::EngineHelper {
namespace {

constexpr int FULL_TURN = 360;
constexpr int HUE_SECTOR = 60;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::array<float, FULL_TURN> MakeSineTable() {
    constexpr double FIVE_PLACES = 1e5;
    std::array<float, FULL_TURN> table{};
    for (int degrees = 0; degrees < FULL_TURN; ++degrees) {
        const double sine = std::sin(glm::radians(static_cast<double>(degrees)));
        table[degrees] = static_cast<float>(std::round(sine * FIVE_PLACES) / FIVE_PLACES);
    }
    return table;
}

}  // namespace

float CalcIncludedAngle(Vec2 from, Vec2 to) {
    const float angle = AngleBetween(Vec3(from, 0), Vec3(to, 0));
    return Cross(from, to) > 0 ? angle : -angle;
}

float CalcIncludedAngle(Vec3 from, Vec3 to) {
    return CalcIncludedAngle(Vec2(from.x, from.z), Vec2(to.x, to.z));
}

float IsPointOnLine(Vec2 point, Vec2 start, Vec2 end) {
    return Cross(start - point, end - point);
}

Vec2 CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    return p1 + (p2 - p1) * (Cross(p3 - p1, p4 - p3) / Cross(p2 - p1, p4 - p3));
}

bool IsPointInPoly(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 &from = polygon[index], &to = polygon[(index + 1) % polygon.size()];
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x > to.x + (to.y - point.y) * (from.x - to.x) / (to.y - from.y)) inside = !inside;
    }
    return inside;
}

bool ClosestPointOnLine(Vec2 start, Vec2 end, Vec2 point, Vec2& nearest, float& distance) {
    const Vec2 direction = Normalized(end - start);
    const float along = glm::dot(point - start, direction);
    const bool isFoot = along > 0 && along <= glm::distance(start, end);
    if (isFoot) {
        nearest = start + direction * along;
    } else {
        nearest = glm::distance(point, start) < glm::distance(point, end) ? start : end;
    }
    distance = glm::distance(point, nearest);
    return isFoot;
}

std::vector<Vec2> OptimizePolygon(std::vector<Vec2> points, float optimization) {
    for (size_t current = 0; current < points.size();) {
        const size_t next = (current + 1) % points.size();
        const Vec2 corner = points[next], beyond = points[(next + 1) % points.size()];
        if (optimization <= std::abs(Cross(points[current] - corner, beyond - corner))) {
            ++current;
            continue;
        }
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(next));
        // With the first corner gone, the outline starts from the one before it.
        if (next == 0 && !points.empty()) std::rotate(points.begin(), points.end() - 1, points.end());
    }
    return points;
}

float Clamp(float value, float min, float max, float bufferFactor, float damping) {
    constexpr float NO_OVERSHOOT = 0.001f;
    const float clamped = ::Clamp(value, min, max);
    const float over = std::abs(value - clamped);
    if (over <= NO_OVERSHOOT) return clamped;
    const float range = std::abs(max - min);
    const float stretch = std::sin(std::min(1.0f, over / range / damping) * PI / 2);
    return clamped + std::copysign(bufferFactor * range * stretch, value - clamped);
}

float HighPerformanceSin(float degrees) {
    static const auto table = MakeSineTable();
    if (!std::isfinite(degrees)) return NAN;
    const int whole = static_cast<int>(std::fmod(degrees, FULL_TURN));
    return whole >= 0 ? table[whole] : -table[-whole];
}

float HighPerformanceCos(float degrees) {
    return HighPerformanceSin(degrees + 90);
}

float Sqrt(float number) {
    constexpr uint32_t FIRST_GUESS = 0x5F375A86;
    if (number == 0) return 0;
    const auto inverse = std::bit_cast<float>(FIRST_GUESS - (std::bit_cast<uint32_t>(number) >> 1));
    return inverse * (1.5f - 0.5f * number * inverse * inverse) * number;
}

Color Hue2RGB(int hue, float alpha) {
    const int degrees = std::abs(hue % FULL_TURN);
    const float rising = static_cast<float>(degrees % HUE_SECTOR) / HUE_SECTOR, falling = 1 - rising;
    const Color sectors[] = {{1, rising, 0},  {falling, 1, 0}, {0, 1, rising},
                             {0, falling, 1}, {rising, 0, 1},  {1, 0, falling}};
    return sectors[degrees / HUE_SECTOR].WithAlpha(alpha);
}

float RGB2Hue(Color color) {
    const float max = std::max({color.r, color.g, color.b});
    const float spread = max - std::min({color.r, color.g, color.b});
    if (spread == 0) return 0;
    if (max == color.r) return HUE_SECTOR * (color.g - color.b) / spread + (color.g < color.b ? FULL_TURN : 0);
    if (max == color.g) return HUE_SECTOR * ((color.b - color.r) / spread + 2);
    return HUE_SECTOR * ((color.r - color.g) / spread + 4);
}

}  // namespace YUVEX::EngineHelper
