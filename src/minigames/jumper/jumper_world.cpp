/*
 * Runs the surroundings of the climb: the progress bar, the camera, the distance signs, the sky
 * and the shift that keeps coordinates small. StartWorld has to come first, since it places or
 * hides the bar and makes the signs that the update methods work on. jumperY, the greatest height
 * the view has aimed at, leads the camera and decides when RepositionUpdate moves the world down.
 * chunkIndex counts those moves, and the signs and the sky use it to work out heights from the
 * true start of the climb.
 */
#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/world_text.h"
#include "minigames/jumper/jumper_controller.h"
#include "minigames/jumper/jumper_platform.h"

namespace {

/// The distance signs, at their first heights, with what they say there.
struct Sign {
    float height;
    const char* label;
};
constexpr Sign FIRST_SIGNS[] = {{50, "500m"}, {100, "1000m"}};
constexpr float SIGN_DEPTH = 5;
constexpr float CAMERA_DEPTH = -6;

void Label(Node& sign, const std::string& text) {
    if (auto* label = sign.GetInChildren<WorldText>(true)) label->text = text;
}

}  // namespace

void JumperControllerV2::StartWorld() {
    if (HasGift() && !levelDistances.empty()) {
        rectGiftBox->SetAnchoredPosition({rectGiftBox->AnchoredPosition().x, ProgressHeight(checkpointIndex)});
    } else {
        uiProgress->Owner().SetActive(false);
        rectGiftBox->Owner().SetActive(false);
    }
    isGameOverComplete = false;
    gameOverTimer = 0;
    // Taken from the camera itself, so that the view does not rise until the creature's height
    // plus jumperCamOffset passes it.
    jumperY = gameCamera->Owner().Position().y;

    const float halfHeight = gameCamera->orthographicSize;
    for (const Sign& sign : FIRST_SIGNS) {
        const Vec3 at{-halfHeight * gameCamera->Aspect(), sign.height, SIGN_DEPTH};
        Node& node = Instantiate(prefabCheckpoint, at);
        Label(node, sign.label);
        node.SetActive(false);
        checkpoints.emplace_back(node);
        // Tracked, so that the signs sink with the world and UpdateSigns can tell when one has
        // dropped below 0.
        Track(node);
    }
}

// The bar is as long as the longest climb; a gift close to the start still stands clear above the creature's marker,
// and the marker reaches it when the creature does.
float JumperControllerV2::ProgressHeight(int rows) const {
    // Both callers rule out an empty levelDistances, whose last entry divides here. With a bar of
    // 500, a gift box of 100 and a longest climb of 200 rows, a gift at row 10 lies at 20. A
    // marker 60 high stretches that by 3, so the gift shows at 60 and row 5 at 30.
    const float barSpan = uiProgress->Height() - rectGiftBox->Height();
    const auto along = [&](int row) {
        return barSpan * static_cast<float>(row) / static_cast<float>(levelDistances.back());
    };
    const float gift = along(checkpointIndex);
    const float stretch = HasGift() && gift > 0 ? std::max(1.0f, rectAnimal->Height() / gift) : 1;
    return std::min(uiProgress->Height(), along(rows) * stretch);
}

void JumperControllerV2::UpdateProgress() {
    if (levelDistances.empty() || !uiProgress->Owner().IsActive()) return;
    const float target = ProgressHeight(Score());
    const Vec2 at = rectAnimal->AnchoredPosition();
    rectAnimal->SetAnchoredPosition({at.x, MoveTowards(at.y, target, markerSpeed * frame::Delta())});
}

void JumperControllerV2::FollowCamera() {
    // Keeps the greater of the two, so that a falling creature does not pull the view down.
    jumperY = std::max(jumperY, animal->Position().y + jumperCamOffset);
    Node& camera = gameCamera->Owner();
    const Vec3 target{0, jumperY, CAMERA_DEPTH};
    camera.SetPosition(SmoothDamp(camera.Position(), target, vel, smoothTime, frame::Delta()));
}

void JumperControllerV2::UpdateSigns() {
    for (const Ref<Node>& sign : checkpoints) {
        if (!sign || sign->Position().y >= 0) continue;
        // Two signs leapfrog each other. With repositionDistance 50 and metric 10, the second
        // shift leaves the first sign at -50; it goes up to 50 and, with chunkIndex now 2, reads
        // 10 * 50 * 3 = 1500m.
        sign->Translate({0, 2 * repositionDistance, 0});
        const float metres = metric * repositionDistance * static_cast<float>(chunkIndex + 1);
        Label(*sign, std::to_string(std::lround(metres)) + "m");
    }
}

// The world moves down whenever the camera has climbed far enough, so that no number grows without end.
void JumperControllerV2::RepositionUpdate() {
    if (jumperY < repositionDistance) return;
    jumperY -= repositionDistance;

    const Vec3 down{0, -repositionDistance, 0};
    // Whatever holds a world position moves by the same amount, the ends of the jump included, or
    // the creature would leap. A platform's children go with it and must not be tracked as well,
    // or they would move twice.
    gameCamera->Owner().Translate(down);
    animal->Translate(down);
    jumpStart += down;
    jumpEnd += down;
    prevPos += down;
    for (const auto& row : gridPlatforms) {
        for (const Ref<JumperPlatformV2>& platform : row) {
            if (platform) platform->Owner().Translate(down);
        }
    }
    std::erase_if(transformsToReposition, [](const Ref<Node>& node) { return !node; });
    for (const Ref<Node>& node : transformsToReposition) node->Translate(down);

    animalY -= gridHeight;
    gridIndex -= gridHeight;
    ++chunkIndex;
}

void JumperControllerV2::UpdateSky() {
    const float halfHeight = gameCamera->orthographicSize;
    const Vec2 size{2 * halfHeight * gameCamera->Aspect(), 2 * halfHeight};
    skyTop->size = size;
    skyBottom->size = size;
    const Vec3 camera = gameCamera->Owner().Position();
    transformSky->SetPosition({camera.x, camera.y, transformSky->Position().z});

    // Undoes the shifts, so that the colours run on without a jump: a camera at 10 after 3 shifts
    // of 50 is at altitude 160.
    const float altitude = camera.y + repositionDistance * static_cast<float>(chunkIndex);
    // The top of the screen shows the colour of the sky higher up.
    const float reach = halfHeight * skyHeightMultiplier;
    skyTop->color = Gradient(skyGradient, skyGradientMultiplier * (altitude + reach));
    skyBottom->color = Gradient(skyGradient, skyGradientMultiplier * (altitude - reach));
}

void JumperControllerV2::Track(Node& node) {
    // A node held twice would sink twice as far at each shift.
    if (std::ranges::any_of(transformsToReposition, [&](const Ref<Node>& held) { return held.Get() == &node; })) return;
    transformsToReposition.emplace_back(node);
}

void JumperControllerV2::Untrack(const Node& node) {
    std::erase_if(transformsToReposition, [&](const Ref<Node>& held) { return held.Get() == &node; });
}
