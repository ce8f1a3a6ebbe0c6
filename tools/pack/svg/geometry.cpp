/*
 * Estimates the size of a shape without rendering it, and works out the linear part of a
 * transform. RoughSize reads simple shapes from their attributes and sends paths and point lists
 * through a PathWalker, which cuts the data at its command letters and moves a pen segment by
 * segment. Each segment adds its end, and some curves also a middle point, to an extent whose size
 * is the answer.
 */
#include "pack/svg/geometry.h"

#include <cctype>
#include <glm/glm.hpp>
#include <limits>
#include <span>

namespace svg {
namespace {

struct Extent {
    void Add(glm::vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Without points the extent is inside out and its size clamps to 0.
    glm::vec2 Size() const { return glm::max(high - low, glm::vec2(0)); }

    glm::vec2 low{std::numeric_limits<float>::infinity()};
    glm::vec2 high{-std::numeric_limits<float>::infinity()};
};

/// Follows path data, noting where each segment ends and about how far it bulges.
class PathWalker {
public:
    glm::vec2 Measure(std::string_view data) {
        // There is no 'e', so an exponent such as 1e-5 is not cut in two.
        constexpr std::string_view COMMANDS = "MmLlHhVvCcSsQqTtAaZz";
        for (size_t at = data.find_first_of(COMMANDS); at != data.npos;) {
            const size_t next = data.find_first_of(COMMANDS, at + 1);
            Follow(data[at], ParseNumbers(data.substr(at + 1, next - at - 1)));
            at = next;
        }
        return extent.Size();
    }

private:
    static size_t ArgumentCount(char command) {
        switch (command) {
            case 'h':
            case 'v': return 1;
            case 's':
            case 'q': return 4;
            case 'c': return 6;
            case 'a': return 7;
            default: return 2;
        }
    }

    void Follow(char letter, const std::vector<float>& numbers) {
        const char command = static_cast<char>(std::tolower(letter));
        if (command == 'z') pen = start;
        const size_t count = ArgumentCount(command);
        for (size_t first = 0; first + count <= numbers.size(); first += count) {
            Segment(command, command == letter ? pen : glm::vec2(0), std::span(numbers).subspan(first, count));
            // Further pairs after a move are lines; only the first pair sets where `z` returns to.
            if (command == 'm' && first == 0) start = pen;
        }
    }

    void Segment(char command, glm::vec2 origin, std::span<const float> arguments) {
        const auto point = [&](size_t index) { return origin + glm::vec2(arguments[index], arguments[index + 1]); };
        glm::vec2 end = pen;
        if (command == 'h') {
            end.x = origin.x + arguments[0];
        } else if (command == 'v') {
            end.y = origin.y + arguments[0];
        } else {
            end = point(arguments.size() - 2);
        }
        // The curve's point at its half-way parameter. From (0,0) through controls (0,4) and (8,4)
        // to (8,0) that is (4,3).
        if (command == 'c') extent.Add((pen + 3.f * point(0) + 3.f * point(2) + end) / 8.f);
        // `s` states one control point, which is treated here as that of a quadratic curve.
        if (command == 'q' || command == 's') extent.Add((pen + 2.f * point(0) + end) / 4.f);
        if (command == 'a') AddArcMiddle(end, arguments);
        extent.Add(pen = end);
    }

    // Divides by the radii to work on a circle of radius 1, where the arc's middle lies straight
    // off the middle of the chord. A half circle from (0,0) to (20,0) with radius 10 and the sweep
    // flag set has length 1 and bulge 1, so its middle is (10,-10). A length above 1 means that
    // the radii are too small to span the ends; the larger bulge then stands for the enlarged
    // radii that SVG prescribes.
    void AddArcMiddle(glm::vec2 end, std::span<const float> arguments) {
        const glm::vec2 radii(arguments[0], arguments[1]);
        const glm::vec2 half = (end - pen) / (2.f * radii);
        const float length = glm::length(half);
        // A zero radius gives NaN or infinity and equal ends give 0; the arc then counts by its
        // end alone.
        if (!(length > 0) || std::isinf(length)) return;
        const float toCentre = std::sqrt(std::max(0.f, 1 - length * length));
        const float bulge = std::max(1.f, length) + (arguments[3] != 0 ? toCentre : -toCentre);
        const glm::vec2 side = glm::vec2(half.y, -half.x) / (arguments[4] != 0 ? length : -length);
        extent.Add((pen + end) / 2.f + side * bulge * radii);
    }

    Extent extent;
    glm::vec2 pen{0};
    glm::vec2 start{0};
};

glm::mat2 Operation(std::string_view name, const std::vector<float>& arguments) {
    if (arguments.empty()) return glm::mat2(1);
    if (name.ends_with("scale")) return {arguments.front(), 0, 0, arguments.back()};
    if (name.ends_with("matrix") && arguments.size() == 6) {
        return {arguments[0], arguments[1], arguments[2], arguments[3]};
    }
    // Translations end up here: they leave directions as they are.
    if (!name.ends_with("rotate")) return glm::mat2(1);
    const float angle = glm::radians(arguments[0]);
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
}

}  // namespace

glm::vec2 RoughSize(const Element& shape) {
    const auto number = [&](std::string_view name) { return std::strtof(shape.Get(name).c_str(), nullptr); };
    if (shape.tag == "rect") return {number("width"), number("height")};
    if (shape.tag == "circle") return glm::vec2(2 * number("r"));
    if (shape.tag == "ellipse") return {2 * number("rx"), 2 * number("ry")};
    // A point list reads as a move followed by lines, so "0,0 10,0 10,5" measures 10 by 5.
    return PathWalker().Measure(shape.Get("d", "M" + shape.Get("points")));
}

glm::mat2 LinearPart(std::string_view transform) {
    glm::mat2 result(1);
    for (size_t close; (close = transform.find(')')) != transform.npos; transform.remove_prefix(close + 1)) {
        const size_t open = std::min(transform.find('('), close);
        // The rightmost operation acts first: "scale(2,1) rotate(90)" turns (1,0) into (0,1).
        result *= Operation(transform.substr(0, open), ParseNumbers(transform.substr(open, close - open)));
    }
    return result;
}

}  // namespace svg
