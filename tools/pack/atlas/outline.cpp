#include "pack/atlas/outline.h"

#include <glm/glm.hpp>
#include <span>

namespace {

constexpr uint8_t SOLID_ALPHA = 128;
/// In units: how far the outline may stray from the picture's edge, and the area of the smallest island.
constexpr float TOLERANCE = 1.5f;
constexpr float SMALLEST_AREA = 30;

/// Walks the corners between texels, y up, with the solid ones on its left.
class Tracer {
public:
    explicit Tracer(const svg::Picture& picture) : picture(picture), walked(picture.texels.size() / 4) {}

    std::vector<Loop> Loops() {
        std::vector<Loop> loops;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (IsSolid({x, y}) && !IsSolid({x, y - 1}) && !walked[Index({x, y})]) loops.push_back(Walk({x, y}));
            }
        }
        return loops;
    }

private:
    size_t Index(glm::ivec2 texel) const { return (picture.height - 1 - texel.y) * picture.width + texel.x; }

    bool IsSolid(glm::ivec2 texel) const {
        const bool inside = texel.x >= 0 && texel.y >= 0 && texel.x < picture.width && texel.y < picture.height;
        return inside && picture.texels[Index(texel) * 4 + 3] >= SOLID_ALPHA;
    }

    /// The texel that touches `corner` in a diagonal direction.
    bool IsSolidTowards(glm::ivec2 corner, glm::ivec2 diagonal) const { return IsSolid(corner + (diagonal - 1) / 2); }

    Loop Walk(glm::ivec2 start) {
        constexpr glm::ivec2 EAST(1, 0);
        Loop loop;
        glm::ivec2 corner = start;
        glm::ivec2 heading = EAST;
        do {
            if (heading == EAST) walked[Index(corner)] = true;
            loop.push_back(corner);
            corner += heading;
            const glm::ivec2 left(-heading.y, heading.x);
            if (!IsSolidTowards(corner, heading + left)) {
                heading = left;
            } else if (IsSolidTowards(corner, heading - left)) {
                heading = -left;
            }
        } while (corner != start || heading != EAST);
        return loop;
    }

    const svg::Picture& picture;
    /// The texels whose lower edge is part of a loop already.
    std::vector<bool> walked;
};

float SignedArea(const Loop& loop) {
    float twice = 0;
    for (size_t index = 0; index < loop.size(); ++index) {
        const glm::vec2& next = loop[(index + 1) % loop.size()];
        twice += loop[index].x * next.y - next.x * loop[index].y;
    }
    return twice / 2;
}

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    const float share = from == to ? 0 : glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
    return glm::distance(point, from + along * share);
}

/// Douglas-Peucker: keeps all but the last of the points that matter.
void Simplify(std::span<const glm::vec2> line, Loop& kept) {
    size_t farthest = 0;
    float greatest = TOLERANCE;
    for (size_t index = 1; index + 1 < line.size(); ++index) {
        const float distance = DistanceToSegment(line[index], line.front(), line.back());
        if (distance <= greatest) continue;
        greatest = distance;
        farthest = index;
    }
    if (farthest == 0) return kept.push_back(line.front());
    Simplify(line.first(farthest + 1), kept);
    Simplify(line.subspan(farthest), kept);
}

}  // namespace

std::vector<Loop> TraceOutline(const svg::Picture& picture) {
    const glm::vec2 unitsPerTexel = picture.box.size / glm::vec2(picture.width, picture.height);
    std::vector<Loop> outline;
    for (Loop& edge : Tracer(picture).Loops()) {
        for (glm::vec2& point : edge) point *= unitsPerTexel;
        edge.push_back(edge.front());
        Loop simple;
        Simplify(edge, simple);
        // A hole runs clockwise, so its area is negative.
        if (SignedArea(simple) >= SMALLEST_AREA) outline.push_back(std::move(simple));
    }
    return outline;
}
