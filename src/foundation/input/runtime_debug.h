#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// A hidden switch, flipped by tapping a secret sequence of the screen's corners and edges.
class RuntimeDebug : public Component {
public:
    enum class CommandPosEnum { LeftTop, Top, RightTop, Right, RightBottom, Bottom, LeftBottom, Left };

    static void Describe(Type<RuntimeDebug>& type);

    /// Makes a switch that lasts for the run.
    static RuntimeDebug& CreateRuntimeCommand(std::string cmdName, std::vector<CommandPosEnum> cmds,
                                              std::function<void(bool)> onEnableStateChanged);

    /// Adds to the callbacks that are there.
    void SetOnEnableStateChangedCallback(std::function<void(bool)> callback);

    /// The radius of a target, as a fraction of the screen's width.
    float areaRatio = 0.2f;
    std::vector<CommandPosEnum> CommandPositions;
    Event<bool> OnEnableStateChanged;

private:
    void OnStart() override;
    void OnFrame() override;
    void Toggle();
    void JudgeTap(Vec2 point);

    int areaInPixel = 0;
    size_t currentInx = 0;
    bool IsSomethingEnabled = false;
};
