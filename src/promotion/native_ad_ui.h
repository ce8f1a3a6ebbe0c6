#pragma once

#include "engine/scene/component.h"

class RawImage;
class Text;

/// A page for a store's native adverts. Above, the maker's mini-games, with a button that shows more of them and then
/// one that opens a game at random; below, one advert that the host delivers as a record, with two buttons that tell
/// the host of a tap. It counts the adverts shown on each day. Its close button shows a while after it opens.
class NativeAdUI : public Component {
public:
    static void Describe(Type<NativeAdUI>& type);

    /// The start of the key that counts the adverts of a day.
    static constexpr const char* OppoNativeAdDailyDisplayCount = "OppoNativeAdDailyDisplayCount";
    static constexpr const char* INSTALL_TEXT = "查看广告";
    static constexpr float CLOSE_DELAY_SECONDS = 2;
    /// Tries of the advert's picture after the first.
    static constexpr int MAX_IMAGE_RETRIES = 3;
    /// A picture narrower than this is taken for a failed one.
    static constexpr int MIN_IMAGE_WIDTH = 64;
    static constexpr double IMAGE_TIMEOUT_SECONDS = 5;
    /// How far the list moves up to show its next row.
    static constexpr float MORE_RISE = 230;
    static constexpr float MORE_SECONDS = 0.5f;

    /// The page, under `parent` or as a canvas of its own.
    static NativeAdUI* Create(Node* parent = nullptr);
    static NativeAdUI* Current() { return Instance.Get(); }
    static void AddOppoNativeAdDailyDisplayCount();
    static int GetOppoNativeAdDailyDisplayCount();

    /// Shows the host's advert record: "id#…#description#picture address#title". A record without an id or a picture
    /// is no advert, and shows nothing.
    void ShowNativeAd(const std::string& info);
    void DelayShow();
    void OnClickClose();
    void OnClickMore();
    void OnClickNavigateToRandomGame();
    void OnClickInstall();
    void OnClickLargeInstall();

    const std::string& NativeAdId() const { return nativeAdId; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine SyncAdImage(std::string url, int retry);
    Routine DelayShowCloseButton();
    Routine SyncPromotionGames(std::string url);
    void FillList();

    static inline Ref<NativeAdUI> Instance;
    Ref<Node> templateListItem;
    Ref<Node> listRoot;
    Ref<Node> btnClose;
    Ref<Node> btnMore;
    Ref<Node> btnNavigateToRandomGame;
    Ref<Node> bottom;
    Ref<Text> textTitle;
    Ref<Text> textInstallButton;
    Ref<Text> textDesc;
    Ref<RawImage> rawImage;
    std::string nativeAdId;
};
