/*
 * Records the starting heights of the listed rectangles, and while `showAds` is set puts
 * rectangles back to them frame by frame. `ShowBanner` is the static way in: it finds the scene's
 * keeper and either sets the flag, or restores the heights once and clears it.
 */
#include "world/widgets/banner_logic.h"

#include "creatures/care/item_behaviour.h"
#include "engine/core/logs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"

namespace {

// An item that is dragged or returning is in motion, so its height must be left alone. A node
// without an `ItemBehaviour` counts as at home.
bool IsAwayFromHome(const Node& node) {
    const ItemBehaviour* item = node.Get<ItemBehaviour>();
    return item && (item->State() == ItemState::Returning || item->State() == ItemState::Dragging);
}

}  // namespace

void BannerLogic::Describe(Type<BannerLogic>& type) {
    type.Field("moveObjs", &BannerLogic::moveObjs).Watch("showAds", &BannerLogic::showAds);
}

void BannerLogic::ShowBanner(Common::AdsPosition adsPosition, bool resetMoveObj) {
    BannerLogic* keeper = scenes::Find<BannerLogic>();
    if (!keeper) return;
    logs::Error("{}------->>", NameOf(adsPosition));
    if (resetMoveObj) {
        keeper->ResetMoveObj();
    } else {
        keeper->showAds = true;
    }
}

void BannerLogic::OnStart() {
    for (const Ref<UiRect>& rect : moveObjs) heights.push_back(rect->AnchoredPosition().y);
}

void BannerLogic::ResetMoveObj() {
    showAds = false;
    // Counts by `heights`, which is empty until `OnStart` has run, so an earlier call moves
    // nothing.
    for (size_t index = 0; index < heights.size(); ++index) PutBack(index);
}

void BannerLogic::OnFrame() {
    if (!showAds) return;
    for (size_t index = 0; index < heights.size() && !IsAwayFromHome(moveObjs[index]->Owner()); ++index) PutBack(index);
}

void BannerLogic::PutBack(size_t index) {
    UiRect& rect = *moveObjs[index];
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, heights[index]});
}
