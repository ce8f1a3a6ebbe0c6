#pragma once

#include "engine/scene/action_list.h"
#include "engine/scene/component.h"

enum class GoToType { SMOOTH_DAMP, LERP };

/// Glides its node to another, and runs its actions on arriving.
class GoToTarget : public Component {
public:
    static void Describe(Type<GoToTarget>& type);

    /// Leaves it switched off until `Enable`.
    void Init(Node* newTarget, float startDelay, bool toScreenSpace);
    void SetTarget(Node* newTarget) { target = newTarget; }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    void Clear();
    void DestroyGO() { Owner().Destroy(); }

private:
    void OnLateFrame() override;

    GoToType goToType = GoToType::SMOOTH_DAMP;
    Ref<Node> target;
    /// For `LERP`, the share of the way that it covers in each frame.
    float smoothTime = 0.3f;
    float delay = 0;
    /// Compared with the squared distance.
    float distanceThreshold = 0.01f;
    bool snapToPosOnComplete = true;
    /// For a node on a screen canvas that follows something in the world.
    bool targetToScreenSpace = false;
    ActionList action;

    bool completed = false;
    Vec3 velocity{0};
};
