#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace YUVEX::MODULE::FiveStarsRate {

/// The host's word on rating rewards.
struct RewardModel {
    bool ifButtShow = false;
    /// Seconds before the card can be closed.
    int buttCloseCountdown = 0;

    /// None for a text that is not such a record, the empty one included.
    static std::optional<RewardModel> Read(std::string_view json);
};

}  // namespace YUVEX::MODULE::FiveStarsRate

/// A card in the room that, while the host offers rating rewards, invites the player to rate the game in the store and
/// pays once, for ever, when the player comes back from the store a while later.
class FiveStarRateScript : public Component {
public:
    static void Describe(Type<FiveStarRateScript>& type);

    static constexpr const char* RATE_KEY = "Is_Reviewed_Store";
    static constexpr const char* RATE_TIME_KEY = "FiveStartRewardTime";
    /// Seconds the player must stay away once the store page has opened.
    static constexpr int REWARD_TIME = 5;

    bool IsShowRate();
    void OnClick();
    void OnClose();
    void OnWillEnterForeground();

    /// The reward; the room sets it.
    std::function<void()> OnFinishRate;
    /// The store page; the room sets it.
    std::string url;

private:
    void OnStart() override;
    Routine Appear();

    Ref<Node> closeBtn;
    std::optional<YUVEX::MODULE::FiveStarsRate::RewardModel> data;
    bool isTappable = false;
    bool isClosable = false;
};
