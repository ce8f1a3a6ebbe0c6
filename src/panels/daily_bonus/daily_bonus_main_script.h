#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "panels/daily_bonus/bonus_item_script.h"
#include "panels/daily_bonus/finger_hint_script.h"

namespace YUVEX::MODULE::DailyBonus {

/// The daily bonus: five days to claim one a day, each with a video for the next at once; after the fifth day a gift
/// box every day, with a video for one more. It reports every claim and pays nothing itself.
class DailyBonusMainScript : public Component {
public:
    static void Describe(Type<DailyBonusMainScript>& type);

    static constexpr const char* mDayGetFreeKey = "DayGetGift";
    static constexpr const char* mBoxGetFreeKey = "BoxGetGift";

    std::vector<std::shared_ptr<Sprite>> itemIcons;
    std::vector<std::shared_ptr<Sprite>> boxGiftIcons;
    std::vector<int> coinNums;
    bool isLandscape = true;
    /// With the index and the `ClaimFrom`.
    std::function<void(int, int)> OnSaveGiftClaimed;
    std::function<void()> OnDailyPanelClose;
    std::function<void()> OnPanelOpen;
    std::function<void()> OnHideCharacter;
    std::function<void(int)> OnStartPlayGetFreeRewardVideo;
    std::function<void(int)> OnVideoPlayed;
    /// With the `ClaimFrom` of what the video was for (`DayMore` or `BoxMore`), the day claimed last or the box
    /// gift opened last, and whether the video paid.
    std::function<void(int, int, bool)> OnVideoPlayedCallback;
    /// The gift picture last claimed, just before the panel goes.
    std::function<void(UiImage&)> DoGiftToLoot;

    Node& CharRoot() const { return *charRoot; }
    int BoxOpenIndex() const;
    void UpdateState(bool forceUpdate);
    void OnFreeRewardVideoClose(const std::string& getFreeLockKey, int rewarded);
    void OnClickGiftBox();

private:
    struct VideoButton {
        Ref<UiImage> button;
        Ref<UiImage> videoIcon;
        Ref<Text> btnText;
        Ref<Text> btnText1;
        Ref<Text> btnText2;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    Routine Begin();
    Routine DoDaysPanel();
    Routine DoBoxPanel();
    Routine OnDayGiftFinishMove();
    /// Whether a day video has a day to give: one has been claimed, and it was not the fifth.
    bool HasDayAfterClaimed() const;
    Routine DoReclaimDayGift();
    Routine DoBoxClaimGift(float t);
    Routine DoPanelClose();
    void ClaimDay();
    void RefreshDays();
    void HideGiftPanelBtns();
    void HideBoxPanelBtns();
    void FadeOut(std::initializer_list<Node*> nodes);
    void SetPanelBtnActions(Node& closeButton, Node& thanksButton, Node& getMoreButton, bool isBox);
    void PlayVideo(bool isBox);
    void UpdateGetBtnState(const VideoButton& look, Tween& pulse);
    void PlaySound(const std::string& clipName);
    void SetMask(bool on) { panelMask->SetActive(on); }
    VideoButton DayButton() const { return {getMoreBtn, videoIcon, btnText, btnText1, btnText2}; }
    VideoButton BoxButton() const { return {boxGetMoreBtn, boxVideoIcon, boxBtnText, boxBtnText1, boxBtnText2}; }
    Vec3 FingerOffset() const;

    // The day panel
    Ref<CanvasGroup> dayPanel;
    std::vector<Ref<BonusItemScript>> days;
    Ref<Text> panelTitle;
    Ref<Node> closeBtn;
    Ref<Text> thanksBtn;
    Ref<UiImage> getMoreBtn;
    Ref<UiImage> videoIcon;
    Ref<Text> btnText;
    Ref<Text> btnText1;
    Ref<Text> btnText2;
    Ref<Node> giftPanel;
    Ref<Node> giftRoot;
    std::shared_ptr<Sprite> blockBg;
    std::shared_ptr<Sprite> itemBg;
    // The box panel
    Ref<Node> boxPanel;
    Ref<Node> boxAnim;
    Ref<Node> boxLid;
    Ref<Text> boxPanelTitle;
    Ref<Node> boxCloseBtn;
    Ref<Text> boxThanksBtn;
    Ref<UiImage> boxGetMoreBtn;
    Ref<UiImage> boxVideoIcon;
    Ref<Text> boxBtnText;
    Ref<Text> boxBtnText1;
    Ref<Text> boxBtnText2;
    Ref<Node> boxGiftRoot;
    Ref<UiImage> giftItem;
    Ref<Text> boxCoinText;
    // Both
    Ref<Node> charRoot;
    Ref<FingerHintScript> fingerHint;
    Ref<Node> panelMask;
    Ref<Node> successParticle;
    std::shared_ptr<Sprite> readySprite;
    std::shared_ptr<Sprite> waitingSprite;

    Tween getBtnAnim;
    Tween boxGetBtnAnim;
    float maskDuration = 5;
    Ref<BonusItemScript> theDay;
    Ref<UiImage> mTheGift;
    bool isGetFreeRewardVideoReady = false;
    int mToOpenIndex = 0;
    /// The box pays its tap once.
    bool isBoxTapped = false;
};

}  // namespace YUVEX::MODULE::DailyBonus

namespace DailyBonusManager {

/// None when nothing is due today. `coins` holds the coins of each box gift; without any there is no box.
YUVEX::MODULE::DailyBonus::DailyBonusMainScript* Show(std::vector<std::shared_ptr<Sprite>> itemIcons,
                                                      std::vector<std::shared_ptr<Sprite>> boxGiftIcons,
                                                      std::vector<int> coins, std::function<void(Node&)> charCallback,
                                                      std::function<void(int, int)> onSaveGiftClaimed, bool isLandscape,
                                                      std::function<void()> onDailyPanelClose);

}  // namespace DailyBonusManager
