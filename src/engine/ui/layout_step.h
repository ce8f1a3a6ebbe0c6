#pragma once

/// A component that places rectangles. Once a frame, after `OnLateFrame`, it is called after those on nodes below it.
class ILayoutStep {
public:
    virtual void OnLayout() = 0;

protected:
    ~ILayoutStep() = default;
};
