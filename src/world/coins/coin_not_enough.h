#pragma once

#include "engine/scene/component.h"

/// The coin bar's "too few coins" notice: each time it is shown it stays a moment, fades and hides itself.
class CoinNotEnough : public Component {
private:
    void OnEnable() override;
};
