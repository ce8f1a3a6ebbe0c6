#pragma once

#include "engine/scene/component.h"

/// Hides what only other stores' builds show. The desktop host stands in for an Android one, so it always hides.
class HideIfAndroid : public Component {
    void OnCreate() override { Owner().SetActive(false); }
};
