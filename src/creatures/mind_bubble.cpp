/*
 * Opens and closes the bubble by easing a single scale value. Show and ShowRandomEmoji set the
 * icon, the time and the type; OnFrame then moves the scale towards its target and hides the timed
 * types when their time is up. Hide only changes the display state, so the type outlasts it and
 * CanGrowUp still answers for a closed bubble.
 */
#include "creatures/mind_bubble.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/baby/base_baby_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "world/audio/sound_controller.h"

namespace {

/// Smaller than this, a hidden bubble has gone.
constexpr float GONE_SCALE = 0.01f;

}  // namespace

void MindBubble::Describe(Type<MindBubble>& type) {
    type.Field("icons", &MindBubble::icons)
        .Field("communicateIcons", &MindBubble::communicateIcons)
        .Field("iconPlaceholder", &MindBubble::iconPlaceholder)
        .Field("goPostcard", &MindBubble::goPostcard)
        .Field("growHint", &MindBubble::growHint)
        .Field("boxCollider2D", &MindBubble::boxCollider2D)
        .Field("animalBaby", &MindBubble::animalBaby)
        .Field("animal", &MindBubble::animal)
        .Field("displayTime", &MindBubble::displayTime)
        .Field("smoothTime", &MindBubble::smoothTime)
        .Field("maxScale", &MindBubble::maxScale)
        .Field("pulsateScale", &MindBubble::pulsateScale)
        .Field("pulsateFrequency", &MindBubble::pulsateFrequency)
        .Watch("bubleType", &MindBubble::bubleType)
        .Watch("displayState", &MindBubble::displayState);
}

void MindBubble::OnCreate() {
    Owner().SetLocalScale(0);
}

void MindBubble::Show(MindBubbleState thought, float seconds, bool postcard) {
    // The enum value is the index into the icons, so the two orders must match; a missing icon
    // makes at() throw.
    Open(icons.at(static_cast<size_t>(thought)), seconds);
    SetBubbleType(thought);
    iconPlaceholder->Owner().SetActive(!postcard);
    // Only an adult's bubble goes on to the postcard and its sound.
    if (!animal) return;
    if (goPostcard) goPostcard->SetActive(postcard);
    if (postcard) SoundController::instance->PlaySound(Sounds::AnimalYaaYY);
}

void MindBubble::ShowRandomEmoji(float seconds) {
    Open(rng::Pick(communicateIcons), seconds);
    bubleType = MindBubbleType::Communicate;
}

void MindBubble::Open(const std::shared_ptr<Sprite>& icon, float seconds) {
    SetImage(icon);
    customTime = seconds == 0 ? displayTime : seconds;
    // Starting from zero gives a bubble that is opened again its full time, even if it was still
    // up.
    displayTimer = 0;
    displayState = MindBubbleDisplayState::Show;
}

void MindBubble::Hide() {
    displayState = MindBubbleDisplayState::Hide;
}

void MindBubble::SetImage(const std::shared_ptr<Sprite>& icon) {
    iconPlaceholder->sprite = icon;
    // Fits the larger side to 90 and keeps the proportions: an icon of 180 by 60 is scaled by 0.5,
    // one of 45 by 30 by 2.
    iconPlaceholder->Owner().SetLocalScale(CONST_MAX_SIZE / std::max(icon->size.x, icon->size.y));
}

void MindBubble::SetBubbleType(MindBubbleState thought) {
    switch (thought) {
        case MindBubbleState::BabyEat: bubleType = MindBubbleType::Feed; break;
        case MindBubbleState::AdultEat: bubleType = MindBubbleType::AdultFeed; break;
        case MindBubbleState::Growup: bubleType = MindBubbleType::GrowUp; break;
        case MindBubbleState::Love:
        case MindBubbleState::Heart:
        case MindBubbleState::Happy: bubleType = MindBubbleType::Communicate; break;
        case MindBubbleState::Poop: break;
    }
}

void MindBubble::OnTouch(std::shared_ptr<QuovTouch> touch) {
    if (animalBaby) animalBaby->OnTouch(std::move(touch));
}

float MindBubble::TargetScale() const {
    if (!IsShowing()) return 0;
    if (!CanGrowUp()) return maxScale;
    // With the default values the target swings between 1.75 and 2.25, about once every 1.6
    // seconds.
    return maxScale + static_cast<float>(std::sin(frame::Time() * pulsateFrequency)) * pulsateScale;
}

void MindBubble::OnFrame() {
    // The collider goes off as soon as the bubble is hidden, so one that is still shrinking takes
    // no touches.
    if (boxCollider2D) boxCollider2D->SetEnabled(IsShowing());
    const bool askingToGrow = IsShowing() && CanGrowUp();
    if (growHint && growHint->IsActiveSelf() != askingToGrow) growHint->SetActive(askingToGrow);
    if (!IsShowing() && scale == 0) return;
    scale = SmoothDamp(scale, TargetScale(), velocity, smoothTime, frame::Delta());
    // The easing only creeps up on zero. Snapping to it lets the early return above take over, and
    // clearing the velocity lets the next opening start from rest.
    if (!IsShowing() && scale < GONE_SCALE) scale = velocity = 0;
    Owner().SetLocalScale(scale);

    // Feed and GrowUp stop here, so their time never runs.
    if (bubleType != MindBubbleType::AdultFeed && bubleType != MindBubbleType::Communicate) return;
    displayTimer += frame::Delta();
    if (displayTimer >= customTime) Hide();
}
