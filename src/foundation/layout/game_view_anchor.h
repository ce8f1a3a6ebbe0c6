#pragma once

#include "engine/render/camera.h"
#include "foundation/layout/safe_areas.h"

/// Pins a thing in the world to a corner, an edge or the middle of the safe area, as a camera sees that.
class GameViewAnchor : public Component {
public:
    enum class GameViewAnchorPos { Top_Left, Top_Right, Top, Left, Right, Bottom, Bottom_Left, Bottom_Right, Center };

    static void Describe(Type<GameViewAnchor>& type);
    static bool IsIphoneXSeries() { return safe_areas::IsLongerThan(safe_areas::ELONGATED); }

    /// Applies the safe area, if anything that counts has changed.
    void Refresh();
    /// In pixels.
    Rect GetSafeArea() const { return safe_areas::Measure(safe_areas::ELONGATED, Sim); }
    void ApplySafeArea(Rect area);

    bool ConformX = true;
    bool ConformY = true;
    /// The main camera when empty.
    Ref<Camera> followCamera;
    GameViewAnchorPos anchorPostion = GameViewAnchorPos::Top_Left;
    SimDevice Sim = SimDevice::None;

private:
    struct Circumstances {
        Rect safeArea;
        GameViewAnchorPos anchor;
        Vec2 screenSize;
        Vec3 scale;

        bool operator==(const Circumstances&) const = default;
    };

    void OnFrame() override { Refresh(); }
    Circumstances Now(const Rect& area) const;

    std::optional<Circumstances> lastApplied;
};
