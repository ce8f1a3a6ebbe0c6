#include "promotion/register.h"

#include "engine/scene/type.h"
#include "promotion/embeded_more_game_script.h"
#include "promotion/icon_script.h"
#include "promotion/interstitial_pic_panel.h"
#include "promotion/interstitial_video_panel.h"
#include "promotion/more_exciting.h"
#include "promotion/more_game_big_button.h"
#include "promotion/more_game_button_script.h"
#include "promotion/more_game_button_shake.h"
#include "promotion/native_ad_ui.h"
#include "promotion/promote_manager.h"
#include "promotion/promote_ui_script.h"
#include "promotion/promotion_game.h"
#include "promotion/web_image.h"

void RegisterPromotion() {
    RegisterComponents<MoreGame::PromoteManager, MoreGame::EmbededMoreGameScript, MoreGameButtonShake,
                       MoreGameBigButton, MoreExciting, WebImage>();
    RegisterComponents<MoreGame::InterstitialPicPanel, MoreGame::InterstitialVideoPanel, MoreGame::VideoPlayPanel,
                       MoreGame::FinalPanel>();
    RegisterComponents<MoreGame::PromoteUIScript, MoreGame::BannerItemScript, MoreGame::TableItemScript,
                       MoreGame::MoreGameButtonScript, MoreGame::IconScript>();
    RegisterComponents<PromotionItemManager, PromotionGameItem, PromotionGameButton, PromotionGameUI, NativeAdUI>();
}
