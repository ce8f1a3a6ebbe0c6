#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "promotion/promote_models.h"

class MoreGameBigButton;
class Node;

/// Opens the game's own interstitials from the promotion client's offers, and keeps the ad surfaces from crowding the
/// screen: on the channel that asks for it, the big more-games buttons stand aside while two surfaces show.
namespace MoreGame::PromoteUIManager {

/// Shows an ad at a placement: one call in four the game's own interstitial when one is ready, else the host's.
void ShowAds(int location);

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

/// The channel on which the arbiter works.
constexpr const char* ARBITRATED_CHANNEL = "GOOGLE_PLAY";

/// Follows the host's banners and interstitials and the big more-games buttons, on that channel only. Once is enough.
void InitCallback();
/// Finds the big buttons on screen.
void CheckMoreGameStatus();
/// Hides the big buttons while two or more surfaces show, and brings them back once none does.
void CheckAdStatus();
/// Whether a more-games entry may show: the client has games and, on that channel, no other surface shows.
bool isMoreGameCanShow();
/// How many of banner, interstitial and big buttons showed at the last count.
int ShowCount();
/// The big buttons that the arbiter has hidden.
std::vector<Ref<MoreGameBigButton>> ClosedButtons();

/// Records a "show" or "click" of an own interstitial.
void Report(const DisplayInterstitialModel& model, const std::string& actionType, bool withVideo = true);

}  // namespace MoreGame::PromoteUIManager
