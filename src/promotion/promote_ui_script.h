#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "promotion/icon_script.h"
#include "promotion/promote_models.h"

class PageView;
class RawImage;
struct Template;
class Text;
class UiRect;

namespace MoreGame {

class MoreGameButtonScript;

/// The full-screen page of other games: a strip of wide banners that turns by itself every few seconds and can be
/// swiped, above a table of rows with an icon, a name, a line about the game and an install button. A banner or a
/// row opens its game's store page. Games whose picture is not on the device yet are left out.
class PromoteUIScript : public Component {
public:
    static void Describe(Type<PromoteUIScript>& type);

    static constexpr float TURN_SECONDS = 3;
    static constexpr float BANNER_RATIO = 2.7f;
    static constexpr float ROW_HEIGHT = 100;
    static constexpr float HIDDEN_Y = -2000;

    /// Shows the button in front of the page, whose icon turns through `getTexAction`'s. A tap opens the page when it
    /// has games to show, else the button's default address.
    void OpenP1(IconScript::TextureAction getTexAction = {});
    /// The entry button, made on first use and hidden.
    MoreGameButtonScript& MoreGameButton();
    /// Opens the page on the promotion client's games; `onClickClose` runs once it has closed again.
    void OnClickMoreGame(std::function<void()> onClickClose = {});
    /// Opens the page on these games, without the client.
    void Open(std::vector<DisplayModel> shownBanners, std::vector<DisplayModel> shownTables);
    /// Whether the client has games to show, each list keeping only those whose picture is on the device.
    bool IsDataValid();
    void Close();
    /// Closes the page and hides the entry button.
    void CloseAll();

    const std::vector<DisplayModel>& Banners() const { return banners; }
    const std::vector<DisplayModel>& Tables() const { return tables; }
    PageView* Pages() const { return mPageView.Get(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine OpenP2();
    Routine CloseP2();
    void BuildBanners();
    void BuildTable();
    float PageWidth() const;

    Ref<Node> P2;
    Ref<Node> Mask;
    Ref<UiRect> root;
    Ref<UiRect> bannerRoot;
    Ref<UiRect> tableRoot;
    Ref<UiRect> bannerView;
    Ref<RawImage> bgPanel;
    Ref<PageView> mPageView;
    Ref<MoreGameButtonScript> mMoreGameButton;
    /// What each row is made from; a narrow page has narrow rows.
    std::shared_ptr<Template> tableItem;
    std::function<void()> mOnClickClose;
    std::vector<DisplayModel> banners;
    std::vector<DisplayModel> tables;
    /// The background's own, to which it fades in.
    float shadeAlpha = 1;
    float bannerHeight = 0;
    float t = 0;
    bool isOpen = false;
};

/// One banner of the page.
class BannerItemScript : public Component {
public:
    static void Describe(Type<BannerItemScript>& type);

    void Setup(const DisplayModel& dm, int index);
    void Open();

private:
    Ref<RawImage> image;
    std::string launchUrl;
    int index = 0;
};

/// One row of the page's table.
class TableItemScript : public Component {
public:
    static void Describe(Type<TableItemScript>& type);

    void Setup(const DisplayModel& dm, int index);
    void Open();

private:
    Ref<RawImage> icon;
    Ref<Text> appName;
    Ref<Text> desc;
    Ref<Text> buttonText;
    std::string launchUrl;
    int index = 0;
};

}  // namespace MoreGame
