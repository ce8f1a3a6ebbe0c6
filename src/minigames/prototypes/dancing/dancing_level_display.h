#pragma once

#include "engine/scene/component.h"
#include "minigames/prototypes/dancing/dancing_level_data.h"

class Text;
class UiImage;
struct Template;

/// A level button of the dance prototype's list.
class DancingLevelDisplayItem : public Component {
public:
    static void Describe(Type<DancingLevelDisplayItem>& type);

    void Load();
    /// Greys it out, and it no longer takes a click.
    void Disable();

    DancingLevelData data;

private:
    Ref<UiImage> greyedOut;
};

/// The dance prototype's levels, of which only those up to the highest one won may be played.
class DancingLevelDisplay : public Component {
public:
    static inline Ref<DancingLevelDisplay> instance;

    static void Describe(Type<DancingLevelDisplay>& type);

    void StartLevel(DancingLevelData data);
    /// The highest level that may be played; written as 0 when there is none yet.
    int GetCurrentLevel() const;
    void DisableUnplayableLevels();

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<DancingLevelDisplayItem>> items;
    std::shared_ptr<Template> persistantDataLoad;
    Ref<Text> coinText;
};
