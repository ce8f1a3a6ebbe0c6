#pragma once

#include "engine/scene/component.h"

class WebImage;

namespace MoreGame {

enum class MoreGameType { moregame_butt_main_entry, moregame_butt_game_own };

/// The more-games button's icon: a promoted game's, re-picked now and then, and a tap that opens the host's page of
/// other games. A drag across it is no tap, and taps closer together than a second count once.
class EmbededMoreGameScript : public Component {
public:
    static void Describe(Type<EmbededMoreGameScript>& type);

    /// Frames between re-picks of the icon, and between taps.
    static constexpr int REPICK_FRAMES = 600;
    static constexpr int TAP_FRAMES = 60;

    void SetGameIcon();
    void OnTap();
    void OnMoreGameClicked();

    bool isEmbedded = false;
    MoreGameType moreGameType = MoreGameType::moregame_butt_game_own;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<WebImage> webImage;
    bool isDragged = false;
    bool isClickable = true;
    std::string mCurrentUrl;
};

}  // namespace MoreGame
