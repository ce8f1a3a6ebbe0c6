/*
 * Grows an endless slope by walking a point forward in small steps of changing angle, and stores
 * it in a ring of chunk slots. pos, angle and turnLength carry over from chunk to chunk, which
 * keeps the slope unbroken. chunkIndex names the slot to be made next, which after the first round
 * is the oldest one. Once the runner nears the end of the slope, a physics step remakes that slot
 * and then shifts the world back. Listeners hear of the new chunk first and of the shift after it.
 */
#include "minigames/mountain/mountain_generator.h"

#include "engine/core/rng.h"
#include "engine/physics/2d/edge_collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "minigames/mountain/player_controller.h"

namespace {

/// Chunks kept ahead of the runner.
constexpr float CHUNKS_AHEAD = 3;
// Richer than the ranges behind, so that the slope to be run reads as nearest.
const Color SLOPE_TOP{0.62f, 0.87f, 0.54f, 1};
const Color SLOPE_FOOT{0.47f, 0.75f, 0.5f, 1};
/// The outline along the top of the slope, in a darker shade of its grass.
const Color RIM{0.42f, 0.7f, 0.46f, 1};
constexpr float RIM_WIDTH = 0.14f;
/// A band of sunlit grass just under the rim.
const Color LIP{0.74f, 0.93f, 0.62f, 1};
constexpr float LIP_WIDTH = 0.3f;
constexpr float LIP_DEPTH = 0.24f;
/// The angle of a level slope, and how far from it the slope turns once it has left its band of heights.
constexpr float LEVEL = -90;
constexpr float BACK_TO_BAND = 12;

std::vector<Vec3> InSpace(const std::vector<Vec2>& line, float below = 0) {
    std::vector<Vec3> points;
    points.reserve(line.size());
    for (const Vec2& point : line) points.emplace_back(point.x, point.y - below, 0);
    return points;
}

}  // namespace

void MountainGenerator::Describe(Type<MountainGenerator>& type) {
    using Self = MountainGenerator;
    type.Field("matMountain", &Self::matMountain)
        .Field("tPlayer", &Self::tPlayer)
        .Field("player", &Self::player)
        .Field("textScore", &Self::textScore)
        .Field("chunkCount", &Self::chunkCount)
        .Field("resolution", &Self::resolution)
        .Field("vertSize", &Self::vertSize)
        .Field("angle", &Self::angle)
        .Field("turnSpeed", &Self::turnSpeed)
        .Field("angleLimit", &Self::angleLimit)
        .Field("heightLimit", &Self::heightLimit)
        .Field("turnMinLength", &Self::turnMinLength)
        .Field("turnMaxLength", &Self::turnMaxLength)
        .Field("pos", &Self::pos)
        .Watch("score", &Self::score)
        .Watch("chunkIndex", &Self::chunkIndex)
        .Check([](const Self& self) {
            if (self.chunkCount < 2) throw DataError("the hillside needs at least two chunks");
            // A chunk's mesh has two vertices to a point.
            if (self.resolution < 2 || self.resolution > 32767) throw DataError("a chunk needs 2 to 32767 points");
        });
}

void MountainGenerator::OnCreate() {
    instance = this;
}

void MountainGenerator::OnStart() {
    chunks.resize(chunkCount);
    meshes.resize(chunkCount);
    // GenerateChunk writes its points by index, so each line needs its full length beforehand.
    points.assign(chunkCount, std::vector<Vec2>(resolution));
    // After chunkCount chunks the index is back at 0, the oldest slot.
    for (int slot = 0; slot < chunkCount; ++slot) GenerateChunk();
    generated = true;
}

Vec2 MountainGenerator::AngleLimits() const {
    Vec2 limits = angleLimit;
    // An angle of -90 runs level, a greater one climbs and a smaller one falls. Above the band the
    // upper limit becomes -102 or less, which forces a descent; below it the lower limit becomes
    // -78 or more, which forces a climb.
    if (pos.y > heightLimit.y) limits.y = std::min(limits.y, LEVEL - BACK_TO_BAND);
    if (pos.y < heightLimit.x) limits.x = std::max(limits.x, LEVEL + BACK_TO_BAND);
    return limits;
}

void MountainGenerator::Turn(float& step) {
    --turnLength;
    const Vec2 limits = AngleLimits();
    // A limit only counts while the slope is bending further past it. A slope already outside is
    // thus turned once and left to come back, not flipped at each step. turnLength starts at 0, so
    // the very first call draws a length.
    if (turnLength <= 0 || (step < 0 && angle < limits.x) || (step > 0 && angle > limits.y)) {
        turnLength = rng::Int(turnMinLength, turnMaxLength);
        step = -step;
    }
    angle += step;
    // Steps are equal along the path, not in x: at -45 degrees a vertSize of 0.2 moves about 0.14
    // across and 0.14 up.
    pos += Rotated(Vec2(0, 1), angle) * vertSize;
}

void MountainGenerator::GenerateChunk() {
    float step = rng::Int(0, 2) == 0 ? -turnSpeed : turnSpeed;
    std::vector<Vertex> vertices(2 * resolution);
    // The last point starts no quad, so the final six indices stay 0: triangles with all corners
    // on one vertex, which draw nothing.
    std::vector<uint16_t> indices(6 * resolution, 0);
    std::vector<Vec2>& line = points[chunkIndex];
    for (int i = 0; i < resolution; ++i) {
        // The chunk starts where the one before it ended.
        if (i > 0) Turn(step);
        line[i] = pos;
        vertices[2 * i] = {pos, Vec2(0), SLOPE_TOP};
        // Each point has a partner straight below it at height 0, and the mesh fills the strip
        // between them.
        vertices[2 * i + 1] = {Vec2(pos.x, 0), Vec2(0), SLOPE_FOOT};
        if (i == resolution - 1) continue;
        const auto v = static_cast<uint16_t>(2 * i);
        // Two triangles join this pair of vertices to the next: for i = 1 they are 2, 4, 3 and 3,
        // 4, 5.
        const uint16_t quad[] = {v,
                                 static_cast<uint16_t>(v + 2),
                                 static_cast<uint16_t>(v + 1),
                                 static_cast<uint16_t>(v + 1),
                                 static_cast<uint16_t>(v + 2),
                                 static_cast<uint16_t>(v + 3)};
        std::ranges::copy(quad, indices.begin() + 6 * i);
    }
    // Nodes are built in the first round only; later rounds refill the same mesh, collider and
    // lines.
    if (!chunks[chunkIndex]) {
        Node& chunk = Node::Create("Chunk", &Owner());
        chunk.layer = Owner().layer;
        meshes[chunkIndex] = std::make_shared<Mesh>();
        auto& renderer = chunk.Add<MeshRenderer>();
        renderer.material = matMountain;
        renderer.mesh = meshes[chunkIndex];
        chunk.Add<EdgeCollider2D>();
        auto& rim = chunk.Add<LineRenderer>();
        rim.width = RIM_WIDTH;
        rim.startColor = rim.endColor = RIM;
        rim.sortingOrder = renderer.sortingOrder + 2;
        // DrawRim looks for this node as the chunk's first child, so no other child may come
        // before it.
        Node& lipNode = Node::Create("Lip", &chunk);
        auto& lip = lipNode.Add<LineRenderer>();
        lip.width = LIP_WIDTH;
        lip.startColor = lip.endColor = LIP;
        lip.sortingOrder = renderer.sortingOrder + 1;
        chunks[chunkIndex] = &chunk;
    }
    chunks[chunkIndex]->Require<EdgeCollider2D>().SetPoints(line);
    DrawRim(chunkIndex);
    meshes[chunkIndex]->Set(std::move(vertices), std::move(indices));
    // The index moves on before the event fires, so listeners are given the slot just made.
    const int made = chunkIndex;
    chunkIndex = (chunkIndex + 1) % chunkCount;
    chunkMade.Fire(made);
}

void MountainGenerator::DrawRim(int slot) {
    Node& chunk = *chunks[slot];
    chunk.Require<LineRenderer>().points = InSpace(points[slot]);
    chunk.Child(0).Require<LineRenderer>().points = InSpace(points[slot], LIP_DEPTH);
}

bool MountainGenerator::OldestChunkIsBehind() const {
    // The line's last point is its rightmost, so once the runner is past it the whole chunk lies
    // behind.
    return !generated || points[chunkIndex].back().x < tPlayer->Position().x;
}

void MountainGenerator::OnPhysicsStep() {
    // pos is the end of the newest chunk. By default a chunk is 0.2 * 1024 = 204.8 long, so a new
    // one is due when less than 614.4 lies ahead.
    if (pos.x >= tPlayer->Position().x + CHUNKS_AHEAD * ChunkLength()) return;
    // With the slope steep, chunks are short, and the oldest may still be under the runner: it waits.
    if (!OldestChunkIsBehind()) return;
    GenerateChunk();
    RepositionChunks();
}

void MountainGenerator::RepositionChunks() {
    // Lines, colliders, meshes, the runner and pos must all move by this one distance, or the
    // runner would leave the slope and the next chunk would not join on.
    const float shift = ChunkLength();
    for (int slot = 0; slot < chunkCount; ++slot) {
        for (Vec2& point : points[slot]) point.x -= shift;
        chunks[slot]->Require<EdgeCollider2D>().SetPoints(points[slot]);
        DrawRim(slot);
        std::vector<Vertex> vertices = meshes[slot]->Vertices();
        for (Vertex& vertex : vertices) vertex.position.x -= shift;
        meshes[slot]->Set(std::move(vertices), meshes[slot]->Indices());
    }
    // Moves the runner's previous position as well, so that blending between physics steps does
    // not sweep across the shift.
    player->Shift(shift);
    pos.x -= shift;
    // The score takes whole units, 204 of a default 204.8, while shifted keeps the fraction for
    // the backdrop.
    score += static_cast<int>(std::floor(shift));
    shifted += shift;
    // Fired last, when the generator's own points and the runner are already in their new places.
    worldShifted.Fire(shift);
}

void MountainGenerator::OnLateFrame() {
    if (player->IsOver()) return;
    // The runner's x starts back at each shift and score holds what was taken off: an x of 30.7
    // with a score of 408 shows 438.
    textScore->text = std::to_string(static_cast<int>(std::floor(player->DrawnPosition().x)) + score);
}
