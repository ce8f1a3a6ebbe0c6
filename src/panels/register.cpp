/*
 * Registers the panel component types in two calls: the three types of the daily bonus namespace
 * first, then the panels and the button that live outside it.
 */
#include "panels/register.h"

#include "panels/base_panel.h"
#include "panels/claim_coin_script.h"
#include "panels/daily_bonus/bonus_item_script.h"
#include "panels/daily_bonus/daily_bonus_main_script.h"
#include "panels/daily_bonus/finger_hint_script.h"
#include "panels/five_star_rate_script.h"
#include "panels/game_setting_panel_script.h"
#include "panels/icon_text_button.h"
#include "panels/load_from_album_script.h"
#include "panels/parent_control_script.h"
#include "panels/redeem_code_script.h"
#include "panels/show_notify_script.h"
#include "panels/view_screen_photo_script.h"

// A panel type missing from both lists is not registered here. The using directive holds for this
// function alone and spares the first list its namespace prefixes.
void RegisterPanels() {
    using namespace YUVEX::MODULE::DailyBonus;
    RegisterComponents<BonusItemScript, DailyBonusMainScript, FingerHintScript>();
    RegisterComponents<BasePanel, ClaimCoinScript, FiveStarRateScript, GameSettingPanelScript, IconTextButton,
                       LoadFromAlbumScript, ParentControlScript, RedeemCodeScript, ShowNotifyScript,
                       ViewScreenPhotoScript>();
}
