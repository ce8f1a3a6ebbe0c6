#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/singletons/scene_singleton.h"

class Button;
class RawImage;
class Text;

/// One of the maker's mini-games, as the promo-info server lists it.
struct PromotionGameData {
    std::string GameName;
    std::string GamePath;
    /// What the host is given to open the game.
    std::string GamePackageUrl;
    std::string GameIcon;

    std::string ToString() const;
};

/// The list of the maker's mini-games, fetched a few seconds after it is made. Nothing is asked while the promo-info
/// server setting is empty. Every good reply is appended whole.
class PromotionItemManager : public SceneSingleton<PromotionItemManager> {
public:
    static void Describe(Type<PromotionItemManager>& type);

    static constexpr float FIRST_REQUEST_SECONDS = 5;

    static PromotionItemManager* Get() { return Instance(); }
    /// The manager when one has been made, without making one.
    static PromotionItemManager* Existing();
    int TotalItemCount() const { return static_cast<int>(mItemDataList.size()); }
    std::optional<PromotionGameData> GetItemDataByIndex(int index) const;
    void AddData(PromotionGameData data) { mItemDataList.push_back(std::move(data)); }
    /// Appends the games of a reply; an element without a text tag or icon is left out. The number appended.
    int AddReply(const std::string& reply);

    int TotalDataCount = 0;
    int DownloadIconCount = 0;

protected:
    void Init() override;

private:
    Routine Refresh();

    std::vector<PromotionGameData> mItemDataList;
};

/// One cell of the list of mini-games: its icon, which opens it, and its name.
class PromotionGameItem : public Component {
public:
    static void Describe(Type<PromotionGameItem>& type);

    void Init(int index);
    void OnClickGameIcon();

private:
    Routine LoadIcon();

    Ref<RawImage> rawImage;
    Ref<Text> textGameName;
    std::optional<PromotionGameData> itemData;
};

/// A button that shows one of the maker's mini-games and, every little while, another place of the list, which may
/// be empty: then it shows no name and cannot be tapped. A tap asks the host to open the game.
class PromotionGameButton : public Component {
public:
    static void Describe(Type<PromotionGameButton>& type);

    static constexpr float FIRST_REFRESH_SECONDS = 4;
    static constexpr float REFRESH_SECONDS = 20;
    /// How many places of the list it draws from, however long the list is.
    static constexpr int PLACES = 7;

    void RefreshPromotionGame();
    void OnClickGameIcon();

private:
    void OnCreate() override;
    void Show(std::optional<PromotionGameData> game);
    Routine LoadIcon();
    Routine RefreshEvery();

    Ref<RawImage> rawImage;
    Ref<Text> textGameName;
    Ref<Button> btnNavigate;
    std::optional<PromotionGameData> itemData;
};

/// The page listing the maker's mini-games. Its close button shows two seconds after it opens.
class PromotionGameUI : public Component {
public:
    static void Describe(Type<PromotionGameUI>& type);

    static constexpr float CLOSE_DELAY_SECONDS = 2;

    static PromotionGameUI* Create();
    static void Open();
    static PromotionGameUI* Current() { return Instance.Get(); }

    void DelayShow();
    void OnClickClose();
    /// Makes a cell for each of the first `count` games of the list, in place of those there were.
    void Fill(int count);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine SyncPromotionGames(std::string address);
    Routine DelayShowCloseButton();

    static inline Ref<PromotionGameUI> Instance;
    Ref<Node> templateListItem;
    Ref<Node> listRoot;
    Ref<Node> btnClose;
};
