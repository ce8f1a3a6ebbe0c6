#pragma once

#include "engine/scene/component.h"

/// The ears: spatial sources are heard from this node, usually a camera. Of several, the one enabled last hears;
/// with none, every source sounds as if it were straight ahead.
class AudioListener : public Component {
public:
    /// The listener that hears, or null.
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};
