#pragma once

#include <string>

#include "engine/core/ref.h"
#include "promotion/promote_models.h"

class Node;

/// Opens the game's own interstitials from the promotion client's offers.
namespace MoreGame::PromoteUIManager {

/// Whether one opened: none does while another is open or no offer is ready.
bool ShowInterstitial();
/// Opens the interstitial of a picture or a video offer; false while another is open.
bool Open(const DisplayInterstitialModel& model, bool isVideo);
/// The open interstitial, or none.
Ref<Node> InterstitialObject();

/// Tells the game, as its host would, that an own interstitial started (119), stopped (120) or failed (121).
void SendCrossPromoteMessage(int action);
constexpr int CROSSPROMOTE_START = 119;
constexpr int CROSSPROMOTE_STOP = 120;
constexpr int CROSSPROMOTE_FAIL = 121;

/// Records a "show" or "click" of an own interstitial.
void Report(const DisplayInterstitialModel& model, const std::string& actionType, bool withVideo = true);

}  // namespace MoreGame::PromoteUIManager
