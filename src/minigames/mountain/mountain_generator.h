#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class EdgeCollider2D;
class Material;
class Mesh;
class PlayerController;
class Text;

/// The endless hillside of the mountain runner: a ring of chunks, each a filled mesh with an edge along its top,
/// made afresh ahead of the runner. Each new chunk shifts the whole world back by a chunk's length, so that
/// coordinates stay small.
class MountainGenerator : public Component {
public:
    static inline Ref<MountainGenerator> instance;

    static void Describe(Type<MountainGenerator>& type);

    void GenerateChunk();
    void RepositionChunks();

    int Score() const { return score; }
    /// Of path, whatever its slope.
    float ChunkLength() const { return vertSize * static_cast<float>(resolution); }
    /// How far the world has been shifted back in all, exactly: what lies beyond the runner's x.
    float Shifted() const { return shifted; }
    const std::vector<Vec2>& Line(int slot) const { return points[slot]; }

    /// A slot's chunk has been made afresh.
    Event<int> chunkMade;
    /// The world has moved back by this much.
    Event<float> worldShifted;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    /// The slot to be made next is no longer under the runner, nor ahead of it.
    bool OldestChunkIsBehind() const;
    void Turn(float& step);
    /// The outline along a slot's top and the band of light grass under it.
    void DrawRim(int slot);
    /// The angles the slope may turn to at its present height.
    Vec2 AngleLimits() const;

    std::shared_ptr<Material> matMountain;
    Ref<Node> tPlayer;
    Ref<PlayerController> player;
    Ref<Text> textScore;
    int chunkCount = 4;
    int resolution = 1024;
    float vertSize = 0.2f;
    float angle = -45;
    float turnSpeed = 1;
    Vec2 angleLimit{-80, -30};
    /// Lowest and highest point the slope keeps to: outside them it turns back, so that the hills neither climb nor
    /// sink for ever and the camera, which widens with height, keeps the runner large.
    Vec2 heightLimit{-1e6f, 1e6f};
    int turnLength = 0;
    int turnMinLength = 20;
    int turnMaxLength = 120;
    Vec2 pos{0, 12};

    std::vector<Ref<Node>> chunks;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::vector<Vec2>> points;
    int chunkIndex = 0;
    int score = 0;
    float shifted = 0;
    bool generated = false;
};
