/*
 * Builds the mesh that carries a picture, and measures how far a finished model reaches.
 * MeshBuilder lays a grid and an outline over the picture, and ties each vertex to two
 * neighbouring bones of the slot's chain. MeasureReach poses the model's meshes at rest and
 * throughout its animations, so the meshes and animations must be in the model first.
 */
#include "pack/rig/meshes.h"

#include "engine/rig/rig_pose.h"

namespace rigs {
namespace {

// Measured in the figure's units, not in the picture's texels.
constexpr float CELL_PIXELS = 13;
constexpr int MOST_CELLS = 32;
constexpr int OUTLINE_POINTS = 12;

/// How far along the chain a point lies, in bones. Near stretches count most, and nothing jumps inside a curl.
float AlongChain(Vec2 point, const std::vector<Vec2>& joints) {
    double sum = 0;
    double weights = 0;
    for (size_t bone = 0; bone + 1 < joints.size(); ++bone) {
        const Vec2 stretch = joints[bone + 1] - joints[bone];
        // The floor keeps a stretch without length from dividing by zero; its t is then 0.
        const float t = Clamp01(glm::dot(point - joints[bone], stretch) / std::max(glm::dot(stretch, stretch), 1e-6f));
        // A point on a stretch weighs 1 there, while a stretch 1 unit away weighs 1/64. Adding 1
        // keeps the weight finite at no distance.
        const double weight = std::pow(glm::distance(point, joints[bone] + stretch * t) + 1, -6);
        sum += weight * (static_cast<double>(bone) + t);
        weights += weight;
    }
    return static_cast<float>(sum / weights);
}

// Keeps references to the picture and the slot, so it must not outlive them.
class MeshBuilder {
public:
    MeshBuilder(const svg::Picture& picture, const Rect& area, const SlotPlan& slot)
        : picture(picture), size(picture.width, picture.height), area(area), slot(slot) {}

    void AddGrid(RigMesh& mesh, Vec2i cells, int margin) const {
        // Cells share the vertices at their corners through this map. At most 33 × 33 = 1089 are
        // made, which fits the 16-bit indices.
        std::map<std::pair<int, int>, uint16_t> made;
        // Spreads the corners over the picture and its margin. With 100 texels, a margin of 2 and
        // 8 cells, corners 0, 4 and 8 land on -2, 50 and 102. Multiplying before dividing keeps
        // the last corner exact.
        const auto texelAt = [&](Vec2i corner) { return (size + 2 * margin) * corner / cells - margin; };
        const auto indexOf = [&](Vec2i corner) {
            const auto [place, isNew] = made.try_emplace({corner.x, corner.y}, mesh.vertices.size());
            if (isNew) mesh.vertices.push_back(VertexAt(texelAt(corner)));
            return place->second;
        };
        for (Vec2i cell(0); cell.y < cells.y; ++cell.y) {
            for (cell.x = 0; cell.x < cells.x; ++cell.x) {
                // Empty cells are dropped, but paint within a texel of the border keeps a cell. A
                // lone cell stays even if the picture is blank.
                if (cells != Vec2i(1) && !IsPainted(texelAt(cell) - 1, texelAt(cell + 1) + 1)) continue;
                for (const Vec2i& corner : {Vec2i(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
                    mesh.indices.push_back(indexOf(cell + corner));
                }
            }
        }
    }

    /// The painted points that lie furthest in each of a few directions.
    void AddOutline(RigMesh& mesh) const {
        std::vector<Vec2> edge;
        for (int y = 0; y < size.y; ++y) {
            int left = 0;
            int right = size.x;
            while (left < right && !IsPainted({left, y})) ++left;
            while (left < right && !IsPainted({right - 1, y})) --right;
            // Only the ends of a row can lie furthest out. Paint in texels 2 to 5 gives edges at 2
            // and 6, at the row's bottom and top.
            if (left < right) edge.insert(edge.end(), {{left, y}, {right, y}, {left, y + 1}, {right, y + 1}});
        }
        for (int step = 0; step < OUTLINE_POINTS && !edge.empty(); ++step) {
            const Vec2 direction = Rotated({1, 0}, 360.f * static_cast<float>(step) / OUTLINE_POINTS);
            const auto along = [&](Vec2 point) { return glm::dot(point, direction); };
            // One point can win several directions, so the outline may repeat it. A blank picture
            // has none.
            mesh.outline.push_back(VertexAt(std::ranges::max(edge, {}, along)));
        }
    }

private:
    /// Texels count from the bottom-left here.
    bool IsPainted(Vec2i texel) const {
        // The picture's rows run from the top, so y is flipped; the fourth byte is alpha. There is
        // no check of the range here.
        return picture.texels[((size.y - 1 - texel.y) * size.x + texel.x) * 4 + 3] != 0;
    }

    bool IsPainted(Vec2i from, Vec2i to) const {
        // `to` is exclusive, and the block is clipped because cells in the margin reach outside
        // the picture.
        for (int y = std::max(from.y, 0); y < std::min(to.y, size.y); ++y) {
            for (int x = std::max(from.x, 0); x < std::min(to.x, size.x); ++x) {
                if (IsPainted({x, y})) return true;
            }
        }
        return false;
    }

    /// A bone alone moves the middle of its stretch, and shares the rest with its neighbours.
    RigVertex VertexAt(Vec2 texel) const {
        const Vec2 uv = texel / Vec2(size);
        const Vec2 position = area.Min() + uv * area.Size();
        const int last = static_cast<int>(slot.bones.size()) - 1;
        // Taking off half a bone puts whole numbers at the middles. At 1.25 along three bones this
        // gives 0.75: the first bone moves a quarter and the second three quarters.
        const float along = Clamp(AlongChain(position, slot.joints) - 0.5f, 0, static_cast<float>(last));
        const int first = static_cast<int>(along);
        // Past the end of the chain the last bone stands in for its missing neighbour.
        const auto bone = [&](int link) { return static_cast<uint16_t>(slot.bones[std::min(link, last)]); };
        return {position, uv, {bone(first), bone(first + 1)}, along - static_cast<float>(first)};
    }

    const svg::Picture& picture;
    Vec2i size;
    Rect area;
    const SlotPlan& slot;
};

}  // namespace

RigMesh BuildMesh(const svg::Picture& picture, const Rect& area, int margin, const SlotPlan& slot) {
    const Vec2i cells = glm::clamp(Vec2i(glm::ceil(area.Size() / CELL_PIXELS)), 1, MOST_CELLS);
    const MeshBuilder builder(picture, area, slot);
    RigMesh mesh;
    // A slot with one bone cannot bend, so a single cell of two triangles will do.
    builder.AddGrid(mesh, slot.bones.size() > 1 ? cells : Vec2i(1), margin);
    builder.AddOutline(mesh);
    return mesh;
}

Rect MeasureReach(const RigModel& model) {
    constexpr int SAMPLES = 12;
    // Room for what lies between the samples, and for animations that add up.
    constexpr float SLACK = 0.3f;

    // Starting from zero means that the rectangle always contains the figure's origin.
    Vec2 low(0);
    Vec2 high(0);
    const auto enclose = [&](const RigChannels& channels) {
        RigPose pose{channels};
        pose.Solve(model);
        for (const RigMesh& mesh : model.meshes) pose.Enclose(mesh, low, high);
    };
    const RigChannels setup(model);
    enclose(setup);
    for (const RigAnimation& animation : model.animations) {
        for (int sample = 0; sample <= SAMPLES; ++sample) {
            // Each sample starts from a fresh copy of the setup, so nothing carries over from the
            // one before.
            RigChannels channels = setup;
            channels.Apply(animation, animation.length * static_cast<float>(sample) / SAMPLES);
            enclose(channels);
        }
    }
    // A box of 30 by 40 has a diagonal of 50, and so gains 15 on every side.
    const float slack = glm::distance(low, high) * SLACK;
    return Rect::FromCorners(low - slack, high + slack);
}

}  // namespace rigs
