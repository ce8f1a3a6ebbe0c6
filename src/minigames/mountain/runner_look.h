#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class PlayerController;
class Rig;
struct Template;

/// How the mountain runner shows and sounds what it does: it runs on the slope, leaps and tumbles through the air,
/// leans with its path, lands with a puff and, after its slam, sits dizzy until a tap. Its shadow lies on the slope
/// below it, smaller the higher it is.
class RunnerLook : public Component {
public:
    static void Describe(Type<RunnerLook>& type);

private:
    enum class Pose { Running, Flying, Dizzy };

    void OnFrame() override;
    void Show(Pose next);
    void Lean();
    void CastShadow();
    void Sound();
    void Slam();
    void Squash(Vec2 by);
    void ShowHint(bool shown);

    Ref<PlayerController> runner;
    Ref<Rig> figure;
    Ref<Node> shadow;
    LayerMask maskGround;
    std::shared_ptr<Template> landEffect;
    std::shared_ptr<Template> slamEffect;
    /// Shown from the start until the first touch, so that a child knows the screen is to be held, and again a moment
    /// after the slam: a tap now goes on.
    Ref<Node> tapHint;
    float maxLean = 28;
    float hintDelay = 0.8f;

    Pose pose = Pose::Running;
    bool wasGrounded = true;
    bool wasDiving = false;
    float airTime = 0;
    float lean = 0;
    float overFor = 0;
    bool touched = false;
    /// The figure's own scale, which a squash springs back to.
    std::optional<Vec3> figureScale;
};
