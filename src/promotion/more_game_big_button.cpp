/*
 * Tells the host when the button is created and destroyed, and shows the caption that fits the
 * language.
 */
#include "promotion/more_game_big_button.h"

#include "promotion/promote_manager.h"
#include "promotion/promote_ui_manager.h"
#include "shell/native/qv_utils.h"

void MoreGameBigButton::Describe(Type<MoreGameBigButton>& type) {
    type.Field("zh", &MoreGameBigButton::zh).Field("en", &MoreGameBigButton::en);
}

void MoreGameBigButton::OnCreate() {
    MoreGame::PromoteUIManager::InitCallback();
    QVUtils::InvokeMoreGameEvent(true);
}

void MoreGameBigButton::OnStart() {
    const bool chinese = MoreGame::PromoteManager::isChinese();
    if (zh) zh->SetActive(chinese);
    if (en) en->SetActive(!chinese);
}

void MoreGameBigButton::OnDestroy() {
    // Pairs with the true sent in OnCreate, so the host hears of both ends of the button's life.
    QVUtils::InvokeMoreGameEvent(false);
}
