#pragma once

#include "engine/scene/component.h"

/// Keeps the toast's frame where its template put it.
class GlobalMessageAdapt : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    Vec2 anchorPos{0};
};
