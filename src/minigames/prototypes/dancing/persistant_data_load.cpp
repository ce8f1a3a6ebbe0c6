/*
 * Holds the chosen level on a node that survives scene changes, replacing any earlier carrier so
 * that a single one remains current.
 */
#include "minigames/prototypes/dancing/persistant_data_load.h"

void PersistantDataLoad::Describe(Type<PersistantDataLoad>& type) {
    type.Watch("level", [](const PersistantDataLoad& self) { return self.data.level; });
}

void PersistantDataLoad::Init(const DancingLevelData& chosen) {
    if (instance && instance.Get() != this) instance->Owner().Destroy();
    data = chosen;
    instance = this;
    Owner().KeepAcrossScenes();
}
