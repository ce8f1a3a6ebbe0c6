/*
 * Moves a placed sticker with the finger and settles its fate when the finger lifts. A hold begins
 * in Grab, either from a touch on the stamp or straight from the strip, and OnFrame follows it to
 * its end, leaving the hat test, the depth and the removal to PostcardController.
 */
#include "minigames/postcard/postcard_stamp.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "minigames/postcard/postcard_controller.h"
#include "world/audio/sound_controller.h"

void PostcardStamp::Describe(Type<PostcardStamp>& type) {
    type.Watch("forceZ", &PostcardStamp::forceZ).Watch("held", &PostcardStamp::IsHeld);
}

Vec3 PostcardStamp::TouchPoint() const {
    return PostcardController::instance->gameCam->ScreenToWorld(touch->screenPos);
}

namespace {

constexpr float LANDING_SWELL = 0.15f;
constexpr float LANDING_SECONDS = 0.25f;

}  // namespace

void PostcardStamp::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    SoundController::instance->PlaySound(Sounds::PickAnObject);
    Grab(std::move(newTouch));
}

void PostcardStamp::Grab(std::shared_ptr<QuovTouch> newTouch) {
    touch = std::move(newTouch);
    // Keeps the sticker from jumping to centre itself under the finger. Depth is left out, as
    // SortStamps sets it.
    touchOffset = Owner().Position() - TouchPoint();
    touchOffset.z = 0;
    PostcardController::instance->SortStamps(*this);
}

void PostcardStamp::OnFrame() {
    if (!touch) return;
    const Vec3 at = TouchPoint() + touchOffset;
    Owner().SetPosition(Vec3(at.x, at.y, Owner().Position().z));
    // Checked after the move, so that the hat test uses the place where the finger lifted.
    if (!touch->HasEnded()) return;

    touch = nullptr;
    PostcardController& game = *PostcardController::instance;
    if (game.IsOnHat(*this)) {
        game.KeepInPicture(*this);
        // A sticker dropped again while it still wobbles must not grow.
        tween::Kill(Owner());
        Owner().SetLocalScale(1);
        tween::PunchScale(Owner(), LANDING_SWELL, LANDING_SECONDS);
        SoundController::instance->PlaySound(Sounds::Pop);
    } else {
        game.RemoveStamp(*this);
    }
}
