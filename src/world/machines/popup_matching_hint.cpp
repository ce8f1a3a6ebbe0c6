/*
 * Chooses a recipe for the hint bubble and moves the bubble through its states. TryShowHint()
 * prefers a recipe with two adult parents and falls back to one with a single parent present; the
 * setters fill in the sprites and call Show(). OnFrame() then scales the bubble in or out, times
 * optional hints, and after a cool-down looks for a hint again. `state` decides whether a new hint
 * may appear, while `currentlyShownHint` points at the entry of `hintData` on show and is null
 * once hiding or cooling begins.
 */
#include "world/machines/popup_matching_hint.h"

#include "engine/core/frame.h"
#include "world/machines/matching_hint_object.h"
#include "world/world.h"

namespace {

bool Exists(UnicornTypes kind) {
    return World::instance->AnimalExists(kind);
}

bool HasBothAdults(const HintData& hint) {
    return World::instance->IsSkinActive(hint.type1) && World::instance->IsSkinActive(hint.type2);
}

bool HasAnAdult(const HintData& hint) {
    return World::instance->IsSkinActive(hint.type1) || World::instance->IsSkinActive(hint.type2);
}

// True for exactly one parent present. It asks for existence, not for an adult as the two tests
// above do.
bool LacksOneParent(const HintData& hint) {
    return Exists(hint.type1) != Exists(hint.type2);
}

}  // namespace

void HintData::Describe(Type<HintData>& type) {
    type.Field("animal1Visual", &HintData::animal1Visual)
        .Field("animal2Visual", &HintData::animal2Visual)
        .Field("animal1EggVisual", &HintData::animal1EggVisual)
        .Field("animal2EggVisual", &HintData::animal2EggVisual)
        .Field("resultVisual", &HintData::resultVisual)
        .Field("type1", &HintData::type1)
        .Field("type2", &HintData::type2)
        .Field("result", &HintData::result);
}

void PopupMatchingHint::Describe(Type<PopupMatchingHint>& type) {
    type.Base<PopupBase>()
        .Field("hintObject", &PopupMatchingHint::hintObject)
        .Field("hintData", &PopupMatchingHint::hintData)
        .Field("activeTime", &PopupMatchingHint::activeTime)
        .Field("coolDownTime", &PopupMatchingHint::coolDownTime)
        .Watch("popupType", &PopupMatchingHint::popupType)
        .Watch("shownResult", [](const PopupMatchingHint& bubble) {
            return bubble.currentlyShownHint ? bubble.currentlyShownHint->result : UnicornTypes::None;
        });
}

void PopupMatchingHint::OnStart() {
    PopupBase::OnStart();
    TryShowHint();
}

void PopupMatchingHint::OnFrame() {
    switch (state) {
        case PopupState::BeginShow:
            if (ScaleTowards(1)) state = PopupState::Active;
            break;
        case PopupState::BeginHide:
            if (ScaleTowards(0)) state = PopupState::Inactive;
            break;
        case PopupState::Active:
            // Full hints have no time limit here; they stay until something calls Hide() or
            // BeginCoolDown().
            if (popupType != PopupType::OptionalHint) break;
            activeTimer += frame::Delta();
            // An optional hint also goes early once its result has turned up in the room. The
            // pointer is set whenever a hint is shown, and both places that clear it also leave
            // the Active state.
            if (activeTimer >= activeTime || Exists(currentlyShownHint->result)) Hide();
            break;
        case PopupState::CoolDown:
            // A hint that came up during the cycle is out of date by now.
            ScaleTowards(0);
            coolDownTimer += frame::Delta();
            if (coolDownTimer < coolDownTime) break;
            // Has to come before TryShowHint(), which shows nothing while the state is still
            // CoolDown.
            state = PopupState::Inactive;
            TryShowHint();
            break;
        case PopupState::Inactive: break;
    }
}

const HintData* PopupMatchingHint::FindHint(bool (*test)(const HintData&)) const {
    for (const HintData& hint : hintData) {
        // Kinds that the room already has are skipped whatever the test says. The returned pointer
        // refers into `hintData`, so that list must not change while a hint is up.
        if (!Exists(hint.result) && test(hint)) return &hint;
    }
    return nullptr;
}

bool PopupMatchingHint::CanMatch() const {
    return FindHint(HasBothAdults);
}

bool PopupMatchingHint::CanMatchOptional() const {
    return FindHint(HasAnAdult);
}

bool PopupMatchingHint::CanShowOptionalHint() const {
    // Looks only at the first missing kind, whereas TryShowOptionalHint() goes on through the list
    // until one lacks a single parent.
    const HintData* first = FindHint([](const HintData&) { return true; });
    return state != PopupState::CoolDown && first && LacksOneParent(*first);
}

void PopupMatchingHint::TryShowHint() {
    const HintData* full = FindHint(HasBothAdults);
    const bool showsOptional = state == PopupState::Active && popupType == PopupType::OptionalHint;
    // A full hint may take the place of an optional one that is completely up, but not of one
    // still growing. A full hint already on show is left alone.
    if (full && (IsAway() || showsOptional)) {
        SetHintObjectVisuals(*full);
    } else if (IsAway()) {
        TryShowOptionalHint();
    }
}

void PopupMatchingHint::TryShowOptionalHint() {
    const bool isOptional = popupType == PopupType::OptionalHint;
    // Asking again while an optional hint is up only restarts its time. TryShowHint() calls this
    // just when the bubble is away, so this line and the growing case below serve direct calls.
    if (state == PopupState::Active && isOptional) activeTimer = 0;
    if (!IsAway() && !(state == PopupState::BeginShow && isOptional)) return;

    if (const HintData* hint = FindHint(LacksOneParent)) {
        SetHintOptionalObjectVisuals(*hint, Exists(hint->type1), Exists(hint->type2));
    } else {
        // Even a bubble that is already gone passes through BeginHide, and is Inactive again once
        // OnFrame() finds it scaled down.
        Hide();
    }
}

void PopupMatchingHint::SetHintObjectVisuals(const HintData& data) {
    popupType = PopupType::Hint;
    // Keeps the address, so `data` has to be an entry of `hintData` and not a temporary.
    currentlyShownHint = &data;
    hintObject->animal1->sprite = data.animal1Visual;
    hintObject->animal2->sprite = data.animal2Visual;
    hintObject->result->sprite = data.resultVisual;
    Show();
}

void PopupMatchingHint::SetHintOptionalObjectVisuals(const HintData& data, bool animal1Exist, bool animal2Exist) {
    // Comes first, because it marks the hint as a full one and sets both parents' normal sprites.
    // The lines below then correct the type and swap in the egg of the missing parent.
    SetHintObjectVisuals(data);
    popupType = PopupType::OptionalHint;
    activeTimer = 0;
    if (!animal1Exist) hintObject->animal1->sprite = data.animal1EggVisual;
    if (!animal2Exist) hintObject->animal2->sprite = data.animal2EggVisual;
}

void PopupMatchingHint::Hide() {
    // Replaces whatever state there was, so hiding also ends a cool-down.
    state = PopupState::BeginHide;
    currentlyShownHint = nullptr;
}

void PopupMatchingHint::BeginCoolDown() {
    // Does not go through Hide(), whose BeginHide state would lead to Inactive without the wait;
    // the CoolDown case in OnFrame() shrinks the bubble itself.
    state = PopupState::CoolDown;
    currentlyShownHint = nullptr;
    coolDownTimer = 0;
}
