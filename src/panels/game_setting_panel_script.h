#pragma once

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "panels/base_panel.h"

/// What the settings panel is given: the pages, the addresses and the caller's actions. An item whose address or
/// action is missing is not there.
struct GameSettings {
    bool isStore = false;
    std::string privacyUrl;
    std::string userTermsUrl;
    std::string forparentsUrl;
    std::function<void()> onClickStore;
    std::function<void()> onClickHome;
    /// Handed to the redeem panel.
    std::function<void(int)> onRedeemUsed;
    std::string appId;
    std::string rateUrl;
    std::string followUrl;
    std::string contactUrl;
};

/// The grown-ups' corner: home, sound, the maker's pages, the store, rating, redeem codes, the pages for parents and
/// the awards. Its template decides which items there are; each is found by the name of its node.
class GameSettingPanelScript : public BasePanel {
public:
    static void Describe(Type<GameSettingPanelScript>& type);

    void Show(GameSettings settings, Canvas* renderCanvas, Ref<Node> tran);

    /// Told the name of every item that is tapped.
    std::function<void(const std::string&)> OnClickedBtn;

private:
    using Handler = void (GameSettingPanelScript::*)();
    struct Item {
        const char* name;
        const char* label;
        Handler onTap;
        bool closesFirst;
    };
    static const std::vector<Item>& Items();

    void Build();
    void SetUpItem(Node& item);
    void RegisterEvent();
    void SetUpStore();
    void FitCardToItems();
    void SetMusicIcon();
    bool IsStoreInert() const;
    void DOBtnCommonThings(Node& btn, bool isClose);

    void OnClickHome();
    void OnClickMusic();
    void OnClickFollow();
    void OnClickContact();
    void OnClickStore();
    void OnClickRate();
    void OnClickRedeem();
    void OnClickForParents();
    void OnClickUserTerms();
    void OnClickPrivacy();
    void OnClickShow();
    void OnClickCloseBtn();

    std::shared_ptr<Sprite> mMusicOn;
    std::shared_ptr<Sprite> mMusicOff;
    std::shared_ptr<Sprite> storeSprite;
    std::shared_ptr<Sprite> renewSprite;
    std::shared_ptr<Sprite> logoSprite;
    std::shared_ptr<Sprite> followSprite;
    std::shared_ptr<Sprite> followChineseSprite;
    Ref<UiImage> musicIcon;
    Ref<Node> storeBtn;
    Ref<Node> storeBadge;
    std::vector<Ref<Node>> items;
    GameSettings settings;
    Canvas* mRenderCanvas = nullptr;
};

namespace GameSettingManager {

/// "settingpanel_home1_store1_show1_rate1_follow1_l": which items the caller serves, and the screen's orientation.
std::string TemplateName(const GameSettings& settings, bool isLandscape);
GameSettingPanelScript& Show(GameSettings settings, Canvas* renderCanvas = nullptr);

}  // namespace GameSettingManager
