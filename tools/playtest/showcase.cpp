#include "playtest/showcase.h"

#include "engine/assets/assets.h"
#include "engine/core/image.h"
#include "engine/core/logs.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "foundation/settings/setting_reader.h"
#include "panels/base_panel.h"
#include "panels/claim_coin_script.h"
#include "panels/daily_bonus/daily_bonus_main_script.h"
#include "panels/game_setting_panel_script.h"
#include "panels/load_from_album_script.h"
#include "panels/parent_control_script.h"
#include "panels/redeem_code_script.h"
#include "panels/show_notify_script.h"
#include "panels/view_screen_photo_script.h"
#include "promotion/more_game_button_script.h"
#include "promotion/native_ad_ui.h"
#include "promotion/promote_manager.h"
#include "promotion/promote_ui_manager.h"
#include "promotion/promote_ui_script.h"
#include "promotion/promotion_game.h"
#include "shell/debug/console_log_window.h"
#include "shell/debug/daddy.h"
#include "shell/intro/loading_scene_script.h"
#include "shell/launch/static_splash.h"
#include "shell/native/qv_utils.h"

namespace {

void LogAnswer(int tag, const std::string& answer) {
    logs::Info("The answer to question {} is {}", tag, answer);
}

/// The offer that the promotion server holds, or else an example: "video" for a video offer whose video is missing,
/// so that its end card follows, anything else for a picture offer of that address.
void ShowInterstitial(const std::string& kind) {
    if (MoreGame::PromoteUIManager::ShowInterstitial()) return;
    const bool isVideo = kind == "video";
    MoreGame::PromoteUIManager::Open({.videoUrl = isVideo ? "http://127.0.0.1/missing.mp4" : "",
                                      .gameName = "Glimmerhoof",
                                      .gameDesc = "Hatch, feed and play",
                                      .appLink = "about:videos",
                                      .packageName = "example",
                                      .pictureId = isVideo ? "" : kind},
                                     isVideo);
}

void LogPassed(bool passed) {
    logs::Info("The gate was passed: {}", passed);
}

void LogRedeemed(int result) {
    logs::Info("The redeem server said {}", result);
}

void ShowDailyBonus() {
    std::vector<std::shared_ptr<Sprite>> days;
    for (const char* gift : {"coin_pile", "egg", "gift", "trophy", "palette"})
        days.push_back(assets::Load<Sprite>(std::string("ui/symbols/") + gift));
    const std::vector<std::shared_ptr<Sprite>> boxGifts = {assets::Load<Sprite>("ui/symbols/coins"),
                                                           assets::Load<Sprite>("ui/symbols/heart")};
    const auto claimed = [](int index, int from) { logs::Info("A daily gift was claimed: {} from {}", index, from); };
    const auto closed = [] { logs::Info("The daily bonus has closed"); };
    DailyBonusManager::Show(days, boxGifts, {50, 0}, nullptr, claimed, panels::IsLandscapeScreen(), closed);
}

/// Every item by default; otherwise those that are always there and the ones named.
void ShowSettings(const std::string& served) {
    const auto serves = [&](std::string_view item) { return served.empty() || served.find(item) != std::string::npos; };
    const auto note = [](const char* what) { return [what] { logs::Info("The settings' {} item was tapped", what); }; };
    GameSettings settings{.isStore = true,
                          .privacyUrl = "about:privacy",
                          .userTermsUrl = "about:terms",
                          .forparentsUrl = "about:parents",
                          .onRedeemUsed = LogRedeemed,
                          .contactUrl = "hello@glimmerhoof.example"};
    if (serves("home")) settings.onClickHome = note("home");
    if (serves("store")) settings.onClickStore = note("store");
    if (serves("show")) settings.appId = "app.glimmerhoof";
    if (serves("rate")) settings.rateUrl = "market://details?id=app.glimmerhoof";
    if (serves("follow")) settings.followUrl = "about:videos";
    GameSettingManager::Show(std::move(settings));
}

void ShowCoinOffer(const std::string& amount) {
    const auto logVideo = [](int rewarded) { logs::Info("The coin video ended with {}", rewarded); };
    ClaimCoinManager::Show(panels::IsLandscapeScreen(), assets::Load<Sprite>("ui/symbols/coin_pile"),
                           amount.empty() ? 30 : std::stoi(amount), logVideo);
}

void ShowNotice() {
    const auto go = [] { logs::Info("The notice's go button was pressed"); };
    ShowNotifyManager::Show(assets::Load<Sprite>("panels/notice/main"), assets::Load<Sprite>("panels/notice/title"),
                            assets::Load<Sprite>("panels/notice/info"), go);
}

void ShowPhoto() {
    const auto note = [](const char* what) {
        return [what](const std::shared_ptr<Sprite>&) { logs::Info("The picture's {} button was pressed", what); };
    };
    const auto shared = [] { logs::Info("The share gift was given"); };
    ViewScreenPhotoManager::Show(assets::Load<Sprite>("panels/notice/main"), assets::Load<Sprite>("ui/symbols/coins"),
                                 note("show"), note("save"), note("share"), shared);
}

std::function<void()> LogChoice(const char* source) {
    return [source] { logs::Info("The picture comes from the {}", source); };
}

/// The page of other games laid out for the screen's shape.
std::shared_ptr<Template> MoreGamePage() {
    return assets::Load<Template>(screen::Width() > screen::Height() ? "promotion/MoreGamePage_L"
                                                                     : "promotion/MoreGamePage_P");
}

/// A wide picture of a game for the page of other games: its unicorn on the right of a sky.
std::shared_ptr<Texture> ExampleBanner(const std::string& game, Color top, Color bottom, Vec2i size = {810, 300}) {
    Image banner(size.x, size.y);
    for (int y = 0; y < banner.height; ++y) {
        const float up = static_cast<float>(y) / static_cast<float>(banner.height);
        const Pixel sky = Pixel::From(bottom * (1 - up) + top * up);
        for (int x = 0; x < banner.width; ++x) banner.At(x, y) = sky;
    }
    if (const auto icon = assets::Load<Sprite>("ui/games/" + game)) {
        const Image picture = icon->CutOut()->ReadPixels();
        const int side = banner.height - 20;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Color over = picture.At(x * picture.width / side, y * picture.height / side).ToColor();
                Pixel& under = banner.At(banner.width - side - 40 + x, 10 + y);
                under = Pixel::From(under.ToColor() * (1 - over.a) + over.WithAlpha(1) * over.a);
            }
        }
    }
    return std::make_shared<Texture>(std::move(banner));
}

/// The page of other games, on the promotion client's games when it has them, else on the game's own four.
void ShowMoreGames(const std::string&) {
    Node& page = Instantiate(MoreGamePage());
    page.KeepAcrossScenes();
    auto& script = page.Require<MoreGame::PromoteUIScript>();
    if (script.IsDataValid()) return script.OnClickMoreGame([&page] { page.Destroy(); });
    struct Example {
        const char* game;
        const char* name;
        const char* desc;
        Color top, bottom;
    };
    const Example examples[] = {
        {"jumper", "Cloud Jumper", "Leap from cloud to cloud", Color{0.55f, 0.78f, 1, 1}, Color{0.85f, 0.93f, 1, 1}},
        {"coloring", "Colour Me", "Paint your unicorn", Color{1, 0.72f, 0.84f, 1}, Color{1, 0.92f, 0.95f, 1}},
        {"basketball", "Hoop Hooves", "Bounce the ball in", Color{0.66f, 0.6f, 0.98f, 1}, Color{0.9f, 0.88f, 1, 1}},
        {"postcard", "Postcards", "Send a picture home", Color{1, 0.8f, 0.55f, 1}, Color{1, 0.95f, 0.85f, 1}},
    };
    std::vector<MoreGame::DisplayModel> banners;
    std::vector<MoreGame::DisplayModel> tables;
    for (const Example& example : examples) {
        const auto icon = assets::Load<Sprite>(std::string("ui/games/") + example.game);
        MoreGame::DisplayModel game{.desc = example.desc,
                                    .icon = icon ? icon->CutOut() : nullptr,
                                    .launchUrl = "about:videos",
                                    .appName = example.name,
                                    .buttonText = MoreGame::PromoteManager::isChinese() ? "安装" : "Install"};
        tables.push_back(game);
        game.banner = ExampleBanner(example.game, example.top, example.bottom);
        banners.push_back(std::move(game));
    }
    script.Open(std::move(banners), std::move(tables));
}

constexpr std::pair<const char*, const char*> EXAMPLE_MINI_GAMES[] = {
    {"jumper", "Cloud Jumper"}, {"coloring", "Colour Me"}, {"basketball", "Hoop Hooves"}, {"postcard", "Postcards"}};

/// Lists the game's own four as the maker's mini-games, unless a server is set or the list has games.
bool AddExampleMiniGames() {
    PromotionItemManager& games = *PromotionItemManager::Get();
    if (!SettingReader::AssetObject()->PromoInfoServer.empty() || games.TotalItemCount() > 0) return false;
    for (const auto& [game, name] : EXAMPLE_MINI_GAMES) games.AddData({.GameName = name, .GamePackageUrl = game});
    return true;
}

/// Gives the cells of the example games their pictures, which no server sends. The first cell is the list's pattern.
void ShowExampleIcons(Node& list) {
    for (int index = 0; index < 4 && index + 1 < list.ChildCount(); ++index) {
        if (const auto icon = assets::Load<Sprite>(std::string("ui/games/") + EXAMPLE_MINI_GAMES[index].first)) {
            list.Child(index + 1).Find("RawImage")->Require<RawImage>().texture = icon->CutOut();
        }
    }
}

/// The button in front of the page of other games, its icon turning through the client's games or else through the
/// game's own four. Without the client's games a tap opens the button's default address, here the host's videos.
void ShowMoreGamesEntry(const std::string&) {
    Node& page = Instantiate(MoreGamePage());
    page.KeepAcrossScenes();
    auto& script = page.Require<MoreGame::PromoteUIScript>();
    script.MoreGameButton().DefaultURL = "about:videos";
    if (MoreGame::PromoteManager::mMoreGameData) {
        return script.OpenP1([] { return MoreGame::PromoteManager::Instance()->GetTexAction(); });
    }
    auto turn = std::make_shared<int>(0);
    script.OpenP1([turn]() -> std::optional<MoreGame::DisplayModel> {
        const char* game = EXAMPLE_MINI_GAMES[(*turn)++ % 4].first;
        const auto icon = assets::Load<Sprite>(std::string("ui/games/") + game);
        return MoreGame::DisplayModel{.icon = icon ? icon->CutOut() : nullptr, .isNew = *turn % 4 == 1};
    });
}

/// The page of the maker's mini-games, which asks its server when one is set, else shows the game's own four.
void ShowMiniGames(const std::string&) {
    PromotionGameUI* page = PromotionGameUI::Create();
    page->Owner().KeepAcrossScenes();
    if (!AddExampleMiniGames()) return;
    page->Fill(PromotionItemManager::Get()->TotalItemCount());
    ShowExampleIcons(*page->Owner().Find("~Content"));
}

Routine ShowExampleIconsOnceListed(Ref<Node> list) {
    co_await NextFrame();
    if (list) ShowExampleIcons(*list);
}

/// The native-advert page with the host's record, or with an example advert whose picture is drawn here.
void ShowNativeAd(const std::string& record) {
    NativeAdUI* page = NativeAdUI::Create();
    page->Owner().KeepAcrossScenes();
    if (AddExampleMiniGames()) page->StartRoutine(ShowExampleIconsOnceListed(page->Owner().Find("~Content")));
    if (!record.empty()) return page->ShowNativeAd(record);
    // No address that could be fetched: the picture is put in place of the one that fails.
    page->ShowNativeAd("example#0#Paint a rainbow and hang it in the stable.#about:advert#Rainbow Stables");
    page->Owner().Find("~ImageAd")->Require<RawImage>().texture =
        ExampleBanner("coloring", Color{1, 0.72f, 0.84f, 1}, Color{1, 0.92f, 0.95f, 1}, {660, 363});
}

/// Keeps the card's picture that of the example game it names, as no server sends one.
Routine FollowWithExampleIcon(Node& card) {
    auto& icon = card.Find("RawImage")->Require<RawImage>();
    const Text& name = card.Find("Text")->Require<Text>();
    for (std::string pictured;; co_await Seconds(0.5f)) {
        if (name.text == pictured) continue;
        pictured = name.text;
        for (const auto& [game, shown] : EXAMPLE_MINI_GAMES) {
            if (pictured != shown) continue;
            if (const auto picture = assets::Load<Sprite>(std::string("ui/games/") + game))
                icon.texture = picture->CutOut();
        }
    }
}

/// The card of one mini-game in a corner, on the list from the server or on the game's own four.
void ShowMiniGameButton(const std::string&) {
    const bool examples = AddExampleMiniGames();
    Node& canvas = Instantiate(assets::Load<Template>("ui/canvas"));
    canvas.name = "MiniGameButtonCanvas";
    canvas.KeepAcrossScenes();
    Node& button = Instantiate(assets::Load<Template>("promotion/PromotionGameButton"), &canvas);
    UiRect& rect = UiRect::Of(button);
    rect.SetAnchor(Anchor::Right);
    rect.SetAnchoredPosition({-300, 20});
    if (examples) button.Require<PromotionGameButton>().StartRoutine(FollowWithExampleIcon(button));
}

/// A big more-games button in a corner of a canvas of its own.
void ShowBigButton(const std::string&) {
    Node& canvas = Instantiate(assets::Load<Template>("ui/canvas"));
    canvas.name = "BigButtonCanvas";
    canvas.KeepAcrossScenes();
    Node& button = Instantiate(assets::Load<Template>("promotion/MoreGameBigButton"), &canvas);
    UiRect& rect = UiRect::Of(button);
    rect.SetAnchor(Anchor::BottomRight);
    rect.SetAnchoredPosition({-210, 110});
}

}  // namespace

const std::vector<Exhibit>& Showcase() {
    static const std::vector<Exhibit> exhibits = {
        // The host's screens
        {"privacy", "", [](auto&) { QVUtils::OpenURL("about:privacy", true); }},
        {"terms", "", [](auto&) { QVUtils::OpenURL("about:terms", true); }},
        {"parents", "", [](auto&) { QVUtils::ShowForParentDialog("", "about:parents"); }},
        {"videos", "", [](auto&) { QVUtils::OpenURL("about:videos"); }},
        {"link", "ADDRESS", [](auto& address) { QVUtils::OpenURL(address); }},
        {"mail", "TO|SUBJECT|TEXT", [](auto& fields) { QVUtils::SendEMail(fields); }},
        {"message", "TITLE|TEXT", [](auto& words) { QVUtils::ShowMessageBox(words); }},
        {"question", "TITLE|TEXT", [](auto& words) { QVUtils::ShowMessageBoxYesNo(words, 1, LogAnswer); }},
        {"exit", "", [](auto&) { QVUtils::CallAction_Void(QVUtils::ACTION_VOID_CONFIRM_QUIT); }},
        {"interlude", "[KEY]", [](auto& key) { QVUtils::PlayGetFreeRewardVideo(key); }},
        // The game's own, which its promotion server's offers open
        {"interstitial", "[video|PICTURE]", ShowInterstitial},
        {"ads", "[LEVEL]",
         [](auto& level) { MoreGame::PromoteUIManager::ShowAds(level.empty() ? 0 : std::stoi(level)); }},
        {"moregames", "", ShowMoreGames},
        {"moregamesentry", "", ShowMoreGamesEntry},
        {"minigames", "", ShowMiniGames},
        {"bigbutton", "", ShowBigButton},
        {"minigamebutton", "", ShowMiniGameButton},
        {"nativead", "[ID#_#TEXT#PICTURE#TITLE]", ShowNativeAd},
        // The testers' and the framework's screens, which no shipped scene holds
        {"splash", "", [](auto&) { YUVEX::StaticSplash::Show("splash/launch"); }},
        {"unsplash", "", [](auto&) { YUVEX::StaticSplash::Hide(); }},
        {"loading", "SCENE", [](auto& scene) { LoadingSceneScript::Load(scene, "Loading", 1); }},
        {"log", "",
         [](auto&) {
             Instantiate(assets::Load<Template>("debug/console_log_window"))
                 .Require<ConsoleLogWindow>()
                 .SetVisible(true);
         }},
        // Closed until an error is logged, or until more than seven fingers are down
        {"console", "", [](auto&) { EngineToolBag::WhoIsYourDaddy::Daddy::Instance(); }},
        // The common panels
        {"gate", "", [](auto&) { ParentControlManager::Show(panels::IsLandscapeScreen(), LogPassed); }},
        {"bonus", "", [](auto&) { ShowDailyBonus(); }},
        {"settings", "[home,store,show,rate,follow]", [](auto& served) { ShowSettings(served); }},
        {"coins", "[AMOUNT]", [](auto& amount) { ShowCoinOffer(amount); }},
        {"notice", "", [](auto&) { ShowNotice(); }},
        {"photo", "", [](auto&) { ShowPhoto(); }},
        {"album", "", [](auto&) { LoadFromAlbumManager::Show(LogChoice("album"), LogChoice("camera")); }},
        {"redeem", "", [](auto&) { RedeemCodeManager::Show(panels::IsLandscapeScreen(), LogRedeemed); }},
    };
    return exhibits;
}
