#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "world/popups/popups.h"

class BaseBabyBehaviour;
class CoinsBar;
class Machine;
class SpeedUpTimer;
class Text;

enum class AdState { None, Show, Complete };

/// A card over the room or a mini-game, which takes all touches while it is open. Some play a rewarded video.
class PopupController : public Component {
public:
    static void Describe(Type<PopupController>& type);

    /// The popup's main button.
    void ButtonPress();
    void Close();
    /// Asks the host for a rewarded video; shows the toast when there is none.
    void ShowAd(const std::string& adLocation);

    virtual void InitPopupData(const RewardData& data);
    void SetAnimalBaby(BaseBabyBehaviour& egg);
    /// Sets and shows what a `BonusCoins` popup pays.
    void SetBonusCoins(int amount);
    /// Shrinks it to nothing, from where it grows in.
    void ResetScale();

    Popups popupType = Popups::MatchingMachine;
    Ref<BaseBabyBehaviour> abb;
    Ref<Machine> machine;
    /// A mini-game's own bar; rewards go to the room's when this is empty.
    Ref<CoinsBar> coinsBar;
    /// Closing only hides it, so that its scene can show it again.
    bool reusable = false;
    /// The player dismissed it, by either button. A mini-game listens to this to leave or to go on.
    Event<> closed;

private:
    void OnEnable() override;
    void OnFrame() override;

    void TakeOverRoom();
    void HandBackRoom();
    void Dismiss();
    /// True once, when the video that was asked for has paid out.
    bool UpdateAd(const char* getFreeKey);
    void GrantReward();
    void RewardCoins();
    void SetWatchAdsCoinNum(int coinNumber);
    void SkipEggHatchTimer();
    void ActiveDiscountIcon();
    void PayBonus();
    void PayCoins(int amount);

    Ref<SpeedUpTimer> speedUp;
    Ref<Text> score;
    Ref<Text> highscore;
    Ref<Text> coinsCollected;
    Ref<Text> rewardText;
    Ref<Node> doubleTips;
    Ref<Node> doubleIcon;
    Ref<Node> discount;
    /// What grows in; the popup's own node when empty. The shade behind a card keeps its size.
    Ref<Node> card;
    float smoothTime = 0.2f;
    bool animateIn = true;
    bool clickAnywhere = false;
    /// It lies over another popup, so the room stays blocked when it closes.
    bool multiPopUp = false;

    AdState adState = AdState::None;
    int watchAdCoinReward = 0;
    int bonusCoinsReward = 10;
    float scale = 0;
    float velocity = 0;
};
