/*
 * On creation fills in the rate card's store address and hooks its finish callback, which later
 * pays the coins and hides this node. Without a card nothing is set up.
 */
#include "world/title/set_five_star.h"

#include "engine/render/camera.h"
#include "shell/channel/common_template.h"
#include "shell/native/qv_utils.h"
#include "world/coins/coins_bar.h"
#include "world/world.h"

void SetFiveStar::Describe(Type<SetFiveStar>& type) {
    type.Field("fiveStar", &SetFiveStar::fiveStar);
}

void SetFiveStar::OnCreate() {
    if (!fiveStar) return;
    const CommonTemplate* channel = CommonTemplate::Tem({QVUtils::GetChannelName()});
    // A channel with no entry falls back to the app's own bundle id.
    fiveStar->url = "market://details?id=" + (channel ? channel->PACKAGE_NAME : QVUtils::GetAppBundleID());
    fiveStar->OnFinishRate = [this] { Reward(); };
}

void SetFiveStar::Reward() {
    // This node's position serves as a screen point, so it has to be converted before it can be a
    // place in the world.
    const Vec3 screenPoint = Owner().Position();
    if (World::coinsBar && Camera::Main())
        World::coinsBar->AddCoins(REWARD_COINS, Camera::Main()->ScreenToWorld({screenPoint.x, screenPoint.y}));
    Owner().SetActive(false);
}
