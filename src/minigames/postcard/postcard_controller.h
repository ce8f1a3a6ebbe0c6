#pragma once

#include "minigames/frame/mini_game.h"
#include "world/touch/quov_touch.h"

class Camera;
class CoinsBar;
class LerpScale;
class PopupController;
class PostcardSave;
class PostcardStamp;
class PostcardSticker;
class ScrollView;
class Sprite;
class SpriteRenderer;
struct Template;

/// One hat that can be decorated. Nothing keeps a bought hat: it costs its price each time it is chosen.
struct Hats {
    static void Describe(Type<Hats>& type);

    int type = 0;
    std::shared_ptr<Sprite> sprite;
    /// 0 is free.
    int priceCoins = 0;
    /// Pulses while the hat can be bought.
    Ref<LerpScale> lerpScale;
};

/// The postcard: the child buys a hat, sticks stickers on it and sends it to a grown-up creature, who wears it in the
/// room. The hat leaves as a picture file, through `PostcardSave`.
class PostcardController : public MiniGame {
public:
    static inline Ref<PostcardController> instance;

    static void Describe(Type<PostcardController>& type);

    // The buttons
    void SelectHat(int type);
    void Send();
    void BackButtonClick();
    void OpenWatchAdGetCoinsPopUp();
    void CloseWatchAddPopUp();
    /// A recipient's button: `kind` is a `UnicornTypes` value.
    void SendTo(int kind);

    /// On every new touch: the strip may scroll again, unless a sticker is being dragged.
    void TryActivateScroll();
    /// Affordable hats pulse.
    void InitHats();

    // What the strip and the stickers ask for
    void CreateStamp(int index, Vec2 screenPoint);
    void CreateStamp(int index, const std::shared_ptr<QuovTouch>& touch);
    /// Brings it to the front of all others.
    void SortStamps(PostcardStamp& stamp);
    /// A sticker that stays is kept whole within the part of the hat's picture that is saved.
    bool IsOnHat(const PostcardStamp& stamp) const;
    void KeepInPicture(PostcardStamp& stamp) const;
    void RemoveStamp(PostcardStamp& stamp);
    void DisableScroll();
    bool CanSend() const;

    Ref<Camera> gameCam;
    std::vector<Ref<PostcardStamp>> activeStickers;
    std::vector<Ref<PostcardSticker>> stickerButtons;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void HatSelectionStart();
    void GameplayStart();
    void Clear();
    void PutOn(const Hats& hat);
    Node& MakeStamp(int index, Vec3 world);

    Ref<PostcardSave> save;
    std::vector<Hats> hatList;
    Ref<SpriteRenderer> displayHat;
    std::vector<std::shared_ptr<Sprite>> stickerSprites;
    std::shared_ptr<Template> prefabSticker;
    std::shared_ptr<Template> prefabStamp;
    Ref<Node> stickers;
    Ref<Node> stickersHolder;
    Ref<ScrollView> scrollRect;
    Ref<CoinsBar> coinsBar;
    Ref<PopupController> watchAdGetCoinsPopup;
    Ref<Node> hatSelectObj;
    /// The strip, the send button and the way back to the hats.
    Ref<Node> gamePlayObj;
    Ref<Node> goSendTo;
    Ref<Node> homeButton;
    /// Over the placed stickers, and above them the strip's.
    int decorationSortingOrder = 3;
};
