#pragma once

#include "engine/scene/component.h"

class Camera;
class MoreGameBigButton;
class RawImage;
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

    /// The mark's pictures: this, and this with "cn" in Chinese.
    static constexpr const char* AD_MARK = "ad";
    static constexpr int AD_MARK_ROUND_ANGLE = 15;

    void SetGameIcon();
    /// Tags the icon's lower-left corner, its own lower-left corner rounded as the icon's is.
    void SetCornerMark(const std::string& markType, int roundAngle);
    void OnTap();
    void OnMoreGameClicked();

    /// Those lying wholly on the screen, apart from the ones embedded in a bigger surface. With no camera, the main
    /// one.
    static std::vector<EmbededMoreGameScript*> GetAllVisibleScripts(const Camera* camera = nullptr);
    static std::vector<MoreGameBigButton*> GetAllVisibleBigMoreGame(const Camera* camera = nullptr);

    bool isEmbedded = false;
    MoreGameType moreGameType = MoreGameType::moregame_butt_game_own;
    bool IsShowAdCornerMark = false;
    /// The mark's width as a share of the icon's.
    float CornerSizeScale = 0.3f;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<WebImage> webImage;
    Ref<RawImage> mMarker;
    std::string mMarkerPicture;
    bool isDragged = false;
    bool isClickable = true;
    std::string mCurrentUrl;
};

}  // namespace MoreGame
