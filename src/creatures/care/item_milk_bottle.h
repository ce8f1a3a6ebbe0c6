#pragma once

#include "creatures/care/item_behaviour.h"

class BaseBabyBehaviour;
class ClipAnimator;
class UiImage;
struct Clip;

enum class ShowState { Delay, Show, Hide };

/// Feeds the hungry newborn that it is dropped on, or held over for a moment.
class ItemMilkBottle : public ItemBehaviour {
public:
    static void Describe(Type<ItemMilkBottle>& type);

    void Show();
    void Hide();
    /// The first time ever it waits a little, and then draws attention to itself.
    void ShowWithDelay();

    void OnTouch(std::shared_ptr<QuovTouch> newTouch) override;

private:
    void OnFrame() override;
    void Offer();
    BaseBabyBehaviour* FirstBaby(const std::vector<Collider2D*>& under) const;

    void ShowTutorial();
    void PlayAttentionAnim();
    void PlayAttentionEffect();

    /// The tag of the newborns' touch colliders.
    std::string TagFilter;
    Ref<UiImage> image;
    Ref<ClipAnimator> animator;
    std::shared_ptr<Clip> attentionAnim;
    /// A hand that the first call plays, carrying the bottle off towards the room; it goes once the bottle is held.
    Ref<Node> dragHint;
    float delay = 4;

    ShowState showState = ShowState::Hide;
    float delayTimer = 0;
    float holdTimer = 0;
};
