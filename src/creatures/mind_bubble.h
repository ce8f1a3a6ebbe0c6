#pragma once

#include "engine/physics/2d/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "world/touch/quov_touch.h"

class BaseAnimalBehaviour;
class BaseBabyBehaviour;

/// What a bubble can show, in the order of its `icons`.
enum class MindBubbleState { BabyEat, AdultEat, Poop, Growup, Love, Heart, Happy };
enum class MindBubbleDisplayState { Hide, Show };
/// `Feed` and `GrowUp` stay until they are hidden; the others go by themselves.
enum class MindBubbleType { Feed, AdultFeed, GrowUp, Communicate };

/// The thought bubble over a creature, which shows what it wants or feels.
class MindBubble : public Component, public ITouchable {
public:
    /// The larger side of an icon, in pixels.
    static constexpr float CONST_MAX_SIZE = 90;

    static void Describe(Type<MindBubble>& type);

    /// For `seconds`; 0 means its own `displayTime`.
    void Show(MindBubbleState thought, float seconds = 0, bool postcard = false);
    void ShowRandomEmoji(float seconds = 0);
    void Hide();

    bool IsShowing() const { return displayState == MindBubbleDisplayState::Show; }
    /// Whether its last thought was of growing up, shown or not.
    bool CanGrowUp() const { return bubleType == MindBubbleType::GrowUp; }

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;

    /// Whose it is: one of the two.
    Ref<BaseBabyBehaviour> animalBaby;
    Ref<BaseAnimalBehaviour> animal;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Open(const std::shared_ptr<Sprite>& icon, float seconds);
    void SetImage(const std::shared_ptr<Sprite>& icon);
    void SetBubbleType(MindBubbleState thought);
    float TargetScale() const;

    std::vector<std::shared_ptr<Sprite>> icons;
    std::vector<std::shared_ptr<Sprite>> communicateIcons;
    Ref<SpriteRenderer> iconPlaceholder;
    Ref<Node> goPostcard;
    /// A hand that shows where to tap, up only while the bubble asks to grow up.
    Ref<Node> growHint;
    Ref<BoxCollider2D> boxCollider2D;
    float displayTime = 3;
    float smoothTime = 0.2f;
    float maxScale = 2;
    float pulsateScale = 0.25f;
    float pulsateFrequency = 4;

    MindBubbleType bubleType = MindBubbleType::Feed;
    MindBubbleDisplayState displayState = MindBubbleDisplayState::Hide;
    float customTime = 0;
    float displayTimer = 0;
    float scale = 0;
    float velocity = 0;
};
