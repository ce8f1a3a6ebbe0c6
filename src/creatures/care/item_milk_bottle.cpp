/*
 * Runs the bottle through three states: hidden, shown, or waiting out a delay before it shows
 * itself. While it is dragged, each frame looks for a newborn under it, and a hungry one starts to
 * eat once the touch ends or the bottle has been held over it long enough. A saved flag decides
 * whether the bottle still has to wait and whether it still has to draw attention to itself.
 */
#include "creatures/care/item_milk_bottle.h"

#include "creatures/baby/base_baby_behaviour.h"
#include "creatures/mind_bubble.h"
#include "creatures/tags.h"
#include "engine/core/frame.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/tween/clip_animator.h"
#include "engine/ui/ui_image.h"
#include "world/audio/sound_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/world.h"

void ItemMilkBottle::Describe(Type<ItemMilkBottle>& type) {
    type.Base<ItemBehaviour>()
        .Field("TagFilter", &ItemMilkBottle::TagFilter)
        .Field("image", &ItemMilkBottle::image)
        .Field("animator", &ItemMilkBottle::animator)
        .Field("attentionAnim", &ItemMilkBottle::attentionAnim)
        .Field("dragHint", &ItemMilkBottle::dragHint)
        .Field("delay", &ItemMilkBottle::delay)
        .Watch("showState", &ItemMilkBottle::showState);
}

void ItemMilkBottle::Show() {
    showState = ShowState::Show;
    image->SetEnabled(true);
    Owner().SetActive(true);
    ShowTutorial();
}

void ItemMilkBottle::Hide() {
    showState = ShowState::Hide;
    // The node stays active and only the picture goes, which is why OnTouch looks at the image to
    // turn touches away.
    image->SetEnabled(false);
}

void ItemMilkBottle::ShowWithDelay() {
    if (SavedData::GetInt(keys::MILK_BOTTLE_SHOWN) != 0) {
        Show();
    } else {
        showState = ShowState::Delay;
    }
}

void ItemMilkBottle::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    if (!image->IsEnabled()) return;
    // The clip has to stop before scale and angle are reset, or it could write its own pose over
    // them during the drag.
    animator->Stop();
    Owner().SetLocalScale(1);
    Owner().SetLocalAngle(0);
    if (dragHint) dragHint->SetActive(false);
    holdTimer = 0;
    ItemBehaviour::OnTouch(std::move(newTouch));
}

void ItemMilkBottle::OnFrame() {
    if (showState == ShowState::Delay) {
        delayTimer += frame::Delta();
        if (delayTimer >= delay) Show();
    }
    if (state == ItemState::Dragging) {
        Offer();
    } else if (state == ItemState::Returning) {
        Return();
    }
}

void ItemMilkBottle::Offer() {
    constexpr float HOLD_SECONDS = 0.5f;
    BaseBabyBehaviour* baby = FirstBaby(Drag());
    // Moving off the newborn starts the count again: 0.3 s over it, a slip aside and 0.3 s more do
    // not add up to the 0.5 s needed.
    holdTimer = baby ? holdTimer + frame::Delta() : 0;
    if (!touch->HasEnded() && holdTimer < HOLD_SECONDS) return;

    // A newborn that is not hungry ends the drag as well, but the bottle then goes back without
    // having fed it.
    if (baby && baby->Status() == AnimalBabyStatus::Hungry) {
        baby->ChangeStatus(AnimalBabyStatus::Eat);
        JumpHome();
    }
    BeginReturn();
}

// The order of the colliders decides, as the first match wins. A newborn's bubble counts as the
// newborn itself, so the bottle can be dropped on either.
BaseBabyBehaviour* ItemMilkBottle::FirstBaby(const std::vector<Collider2D*>& under) const {
    for (const Collider2D* collider : under) {
        const Node& node = collider->Owner();
        if (node.HasTag(TagFilter)) return node.GetInParents<BaseBabyBehaviour>();
        // An adult's bubble has no newborn, and must not hide one that stands behind it.
        if (!node.HasTag(tags::MIND_BUBBLE)) continue;
        if (const auto& thinker = node.Require<MindBubble>().animalBaby) return thinker.Get();
    }
    return nullptr;
}

void ItemMilkBottle::ShowTutorial() {
    if (SavedData::GetInt(keys::MILK_BOTTLE_SHOWN) == 1) return;
    PlayAttentionAnim();
    PlayAttentionEffect();
    SoundController::instance->PlaySound(Sounds::BoxOpen);
    // ShowWithDelay reads the same flag, so from now on it shows the bottle at once.
    SavedData::SetInt(keys::MILK_BOTTLE_SHOWN, 1);
}

void ItemMilkBottle::PlayAttentionAnim() {
    animator->PlayClip(attentionAnim);
}

void ItemMilkBottle::PlayAttentionEffect() {
    constexpr Vec3 INTO_VIEW(0, 0, 5);
    World& world = *World::instance;
    Instantiate(world.prefabStarExplode, WorldPoint() + INTO_VIEW, &world.gameCamera->Owner());
}
