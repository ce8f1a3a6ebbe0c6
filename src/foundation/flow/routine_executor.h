#pragma once

#include "engine/scene/scenes.h"

/// Sees one scene load or routine through, across scene switches, then calls back and destroys its node.
class RoutineExecutor : public Component {
public:
    static RoutineExecutor& Create(std::shared_ptr<SceneLoad> operation, std::function<void()> callback);
    static RoutineExecutor& Create(Routine routine, std::function<void()> callback);

    void Do(std::shared_ptr<SceneLoad> operation, std::function<void()> callback);
    void Do(Routine routine, std::function<void()> callback);

    std::function<void()> DoneCallback;

private:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
    Routine RunToEnd(Routine routine);
};
