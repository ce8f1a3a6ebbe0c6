/*
 * Refreshes the recipe picture by passing Init() on to each row below it.
 */
#include "world/machines/popup_matching_scheme.h"

#include "world/machines/display_matching_scheme_list_item.h"

void PopupMatchingScheme::Init() {
    for (auto* item : Owner().GetAllInChildren<DisplayMatchingSchemeListItem>(true)) item->Init();
}
