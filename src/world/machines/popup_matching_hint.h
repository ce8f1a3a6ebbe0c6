#pragma once

#include "creatures/animal_data.h"
#include "engine/render/sprite.h"
#include "world/popups/popup_base.h"

class MatchingHintObject;

/// A full hint has both its parents in the room. An optional one lacks one, and shows it as its egg.
enum class PopupType { Hint, OptionalHint };

/// One recipe as the hint bubble draws it.
struct HintData {
    static void Describe(Type<HintData>& type);

    std::shared_ptr<Sprite> animal1Visual;
    std::shared_ptr<Sprite> animal2Visual;
    std::shared_ptr<Sprite> animal1EggVisual;
    std::shared_ptr<Sprite> animal2EggVisual;
    std::shared_ptr<Sprite> resultVisual;
    UnicornTypes type1 = UnicornTypes::None;
    UnicornTypes type2 = UnicornTypes::None;
    UnicornTypes result = UnicornTypes::None;
};

/// The bubble above the matching machine, which suggests parents for a kind that the room lacks. A full hint stays
/// up; an optional one goes after a while.
class PopupMatchingHint : public PopupBase {
public:
    static void Describe(Type<PopupMatchingHint>& type);

    /// Both parents of some new kind are adults.
    bool CanMatch() const;
    /// At least one parent of some new kind is an adult.
    bool CanMatchOptional() const;
    /// The first new kind has exactly one parent in the room.
    bool CanShowOptionalHint() const;

    /// Shows the best hint, unless as good a one is up or the bubble is keeping quiet.
    void TryShowHint();
    void TryShowOptionalHint();
    void Hide() override;
    /// Keeps quiet for a while, and then tries again.
    void BeginCoolDown();

    /// What it shows, or last showed.
    PopupType popupType = PopupType::Hint;

private:
    void OnStart() override;
    void OnFrame() override;

    /// The first hint for a kind that the room lacks which passes the test, or null.
    const HintData* FindHint(bool (*test)(const HintData&)) const;
    bool IsAway() const { return state == PopupState::Inactive || state == PopupState::BeginHide; }
    void SetHintObjectVisuals(const HintData& data);
    void SetHintOptionalObjectVisuals(const HintData& data, bool animal1Exist, bool animal2Exist);

    Ref<MatchingHintObject> hintObject;
    /// In order of preference.
    std::vector<HintData> hintData;
    float activeTime = 10;
    float coolDownTime = 10;

    const HintData* currentlyShownHint = nullptr;
    float activeTimer = 0;
    float coolDownTimer = 0;
};
