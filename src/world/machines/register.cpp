/*
 * Registers the component types of both machines, grouped as the matching machine with its
 * buttons, its popups, and the demasking machine.
 */
#include "world/machines/register.h"

#include "world/machines/button_machine_scheme.h"
#include "world/machines/button_machine_start.h"
#include "world/machines/demasking_machine.h"
#include "world/machines/demasking_machine_animations_list.h"
#include "world/machines/display_matching_scheme_list_item.h"
#include "world/machines/machine.h"
#include "world/machines/matching_hint_object.h"
#include "world/machines/matching_scheme.h"
#include "world/machines/popup_matching_hint.h"
#include "world/machines/popup_matching_scheme.h"

// `AnimalCombination` and `HintData` are absent because they are plain structs inside components,
// not components themselves.
void RegisterWorldMachines() {
    RegisterComponents<Machine, MatchingScheme, ButtonMachineStart, ButtonMachineScheme>();
    RegisterComponents<PopupMatchingHint, MatchingHintObject, PopupMatchingScheme, DisplayMatchingSchemeListItem>();
    RegisterComponents<DemaskingMachine, DemaskingMachineAnimationsList>();
}
