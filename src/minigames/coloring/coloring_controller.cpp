/*
 * Turns presses and drags into fills and strokes on the regions of an open picture. Press finds
 * the region under the pointer and keeps it in part, and DrawUpdate sends the strokes there until
 * another region is pressed. The tool methods only set flags, which Play and DrawUpdate read each
 * time they run. Nothing can be painted until OpenPicture has set isGamePlay, and Done captures
 * the page before leaving.
 */
#include "minigames/coloring/coloring_controller.h"

#include <algorithm>

#include "engine/physics/2d/physics_2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "minigames/coloring/coloring_part.h"
#include "minigames/coloring/coloring_save.h"
#include "world/audio/music_controller.h"
#include "world/audio/sound_controller.h"

namespace {

/// A finger that moves less than this many pixels in a frame rests, and draws nothing.
constexpr float LEAST_MOVE = 1;
constexpr float LOOP_VOLUME = 0.5f;
/// A stroke sounds higher the faster it goes, up to this.
constexpr float HIGHEST_PITCH = 1.6f;

}  // namespace

void ColoringController::Describe(Type<ColoringController>& type) {
    type.Base<MiniGame>()
        .Field("gameCamera", &ColoringController::gameCamera)
        .Field("uiGame", &ColoringController::uiGame)
        .Field("uiSelection", &ColoringController::uiSelection)
        .Field("pictures", &ColoringController::pictures)
        .Field("viewSize", &ColoringController::viewSize)
        .Field("controlsWidth", &ColoringController::controlsWidth)
        .Field("pageSize", &ColoringController::pageSize)
        .Field("drawSize", &ColoringController::drawSize)
        .Field("paletteMark", &ColoringController::paletteMark)
        .Field("save", &ColoringController::save)
        .Field("goBrush", &ColoringController::goBrush)
        .Field("goBucket", &ColoringController::goBucket)
        .Field("goEraser", &ColoringController::goEraser)
        .Field("btnBrush", &ColoringController::btnBrush)
        .Field("btnBucket", &ColoringController::btnBucket)
        .Field("btnEraser", &ColoringController::btnEraser)
        .Watch("pictureIndex", &ColoringController::pictureIndex)
        .Watch("isGamePlay", &ColoringController::isGamePlay)
        .Watch("isBucket", &ColoringController::isBucket)
        .Watch("isEraser", &ColoringController::isEraser)
        .Watch("drawColor", &ColoringController::drawColor)
        .Action("Brush", &ColoringController::Brush)
        .Action("Bucket", &ColoringController::Bucket)
        .Action("Eraser", &ColoringController::Eraser)
        .Action("Clear", &ColoringController::Clear)
        .Action("Done", &ColoringController::Done)
        .Action("OpenPicture", &ColoringController::OpenPicture);
}

void ColoringController::OnCreate() {
    instance = *this;
}

// The loop is played by SoundController, so one still running in mid-stroke has to be ended here.
void ColoringController::OnDestroy() {
    StopColoringSound();
}

void ColoringController::OnStart() {
    if (MusicController::instance) MusicController::instance->PlayDrawingSoundtrack();
    Brush();
    // Cleared only after the call above: Brush heeds this flag, and from now on each choice of the
    // brush clicks.
    skipSound = false;
    FitCamera();
}

void ColoringController::Play() {
    // The camera is fitted before the pointer is read, because the pointer's place in the world
    // depends on the camera's size.
    FitCamera();
    // Comes before the drawing, so that a stroke begun in this frame already goes to the newly
    // pressed region.
    if (input::PointerPressed()) Press(PointerInWorld());
    if (!input::PointerHeld() || isBucket) {
        wasDrawing = false;
        StopColoringSound();
    } else {
        DrawUpdate();
    }
}

void ColoringController::FitCamera() const {
    // Half the canvas's height, and what is left of half its width once the controls have taken theirs.
    constexpr float HALF_HEIGHT = 360;
    // The lower limit of 1 keeps the divisor positive on a view so narrow that the controls would
    // take it all.
    const float halfWidthLeft = std::max(HALF_HEIGHT * gameCamera->Aspect() - controlsWidth, 1.0f);
    // The larger size wins, so that the view fits both ways. At 16:9 half the width is 640;
    // controls of 160 leave 480, and a view of 12 by 6 then needs 4.5 for its width against 3 for
    // its height.
    gameCamera->orthographicSize = std::max(viewSize.y / 2, viewSize.x / 2 * HALF_HEIGHT / halfWidthLeft);
}

Vec2 ColoringController::PointerInWorld() const {
    return gameCamera->ScreenToWorld(input::PointerPosition());
}

void ColoringController::Press(Vec2 point) {
    if (!isGamePlay) return;
    const std::vector<Collider2D*> found = physics2d::AllAt(point);
    // Colliders without a ColoringPart, such as one that only bounds the page, are passed over.
    const auto region = std::ranges::find_if(found, [](Collider2D* c) { return c->Owner().Get<ColoringPart>(); });
    // A press beside the page keeps painting the region that was pressed before.
    if (region == found.end()) return;
    part = *(*region)->Owner().Get<ColoringPart>();
    if (!isBucket) return;
    part->Fill(drawColor);
    SoundController::instance->PlaySound(Sounds::PaintBucket);
}

void ColoringController::DrawUpdate() {
    if (!isGamePlay || !part) return;
    const Vec2 point = PointerInWorld();
    // A resting pointer leaves lastDrawPos alone, so slow movement adds up: at 0.6 pixels a frame,
    // the second frame reaches 1.2 and draws.
    if (glm::distance(lastDrawPos, point) * PIXELS_PER_UNIT <= LEAST_MOVE) return StopColoringSound();
    // A new stroke starts under the pointer; otherwise a line would join it to the end of the last
    // one.
    if (!wasDrawing) lastDrawPos = point;
    const float moved = glm::distance(lastDrawPos, point) * PIXELS_PER_UNIT;

    // The area decides only about the sound. The stroke is passed on either way.
    const bool inArea = drawAreaCollider && drawAreaCollider->Contains(point);
    if (inArea) {
        PlayColoringSound();
    } else {
        StopColoringSound();
    }
    // 30 pixels give a pitch of 1.3, and from 60 upwards it stays at 1.6.
    if (coloringSounds) coloringSounds->pitch = std::min(moved / 100 + 1, HIGHEST_PITCH);

    // The eraser is a white brush, which matches the white that Clear fills with.
    part->Stroke(lastDrawPos, point, drawSize, isEraser ? Color::White() : drawColor);
    lastDrawPos = point;
    wasDrawing = true;
}

// A loop that is already running goes on, so a stroke does not restart its sound every frame.
void ColoringController::PlayColoringSound() {
    if (coloringSounds) return;
    coloringSounds = SoundController::instance->PlayLoopSound(currentSound, false, 0, LOOP_VOLUME);
}

void ColoringController::StopColoringSound() {
    if (!coloringSounds) return;
    // At quit the sounds may have gone first, and their sources with them.
    if (SoundController::instance) SoundController::instance->StopLoopSound(std::exchange(coloringSounds, {}));
}

void ColoringController::Brush() {
    if (!skipSound) SoundController::instance->PlaySound(Sounds::ButtonClick);
    currentSound = Sounds::DrawLoop;
    ChooseTool(false, false, goBrush, btnBrush);
}

// Leaves currentSound alone, since Play starts no loop while the bucket is chosen.
void ColoringController::Bucket() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    ChooseTool(true, false, goBucket, btnBucket);
}

void ColoringController::Eraser() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    currentSound = Sounds::EraseLoop;
    ChooseTool(false, true, goEraser, btnEraser);
}

void ColoringController::ChooseTool(bool bucketOn, bool eraserOn, const Ref<Node>& indicator,
                                    const Ref<Button>& button) {
    // A running loop keeps the sound it began with, so it must end here for the next stroke to
    // take up the new tool's.
    StopColoringSound();
    isBucket = bucketOn;
    isEraser = eraserOn;
    for (const Ref<Node>& each : {goBrush, goBucket, goEraser}) each->SetActive(each == indicator);
    // The chosen tool's own button goes dead until another tool is picked.
    for (const Ref<Button>& each : {btnBrush, btnBucket, btnEraser}) each->interactable = each != button;
}

// With no picture open the list of parts is empty, and only the click is heard.
void ColoringController::Clear() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    for (const Ref<ColoringPart>& each : PartsOfOpenPicture()) each->Fill(Color::White());
}

std::vector<Ref<ColoringPart>> ColoringController::PartsOfOpenPicture() const {
    std::vector<Ref<ColoringPart>> parts;
    if (!isGamePlay) return parts;
    for (ColoringPart* each : pictures.at(pictureIndex)->GetAllInChildren<ColoringPart>()) parts.emplace_back(*each);
    return parts;
}

void ColoringController::OpenPicture(int index) {
    // A second choice is ignored while a picture is open, so two pages cannot be active through
    // this method.
    if (isGamePlay || IsLeaving()) return;
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    pictureIndex = index;
    uiGame->SetActive(true);
    uiSelection->SetActive(false);
    Node& picture = *pictures.at(index);
    picture.SetActive(true);
    // DrawUpdate tests the pointer against this page's collider to decide whether a stroke is
    // heard.
    drawAreaCollider = picture.Require<Collider2D>();
    save->CameraSetup(picture, pageSize);
    isGamePlay = true;
}

void ColoringController::Done() {
    if (IsLeaving()) return;
    // With no page open there is nothing to keep, and an empty picture must not replace one on the wall.
    if (isGamePlay) save->Capture(pictureIndex);
    Back();
}
