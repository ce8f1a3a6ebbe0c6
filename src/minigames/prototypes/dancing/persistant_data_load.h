#pragma once

#include "engine/scene/component.h"
#include "minigames/prototypes/dancing/dancing_level_data.h"

/// Carries the level chosen in the list into the dance scene.
class PersistantDataLoad : public Component {
public:
    static inline Ref<PersistantDataLoad> instance;

    static void Describe(Type<PersistantDataLoad>& type);

    void Init(const DancingLevelData& chosen);

    DancingLevelData data;
};
