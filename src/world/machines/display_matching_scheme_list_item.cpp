/*
 * Draws one recipe row by giving each of its three figures the skin of its kind and an opacity
 * that tells whether that kind is active in the room.
 */
#include "world/machines/display_matching_scheme_list_item.h"

#include "engine/rig/rig_graphic.h"
#include "world/world.h"

namespace {

constexpr float MISSING_ALPHA = 0.5f;

void ShowKind(RigGraphic& figure, UnicornTypes kind) {
    // The skin is looked up by the enum value's name, so the rig's skin names have to match the
    // names of `UnicornTypes`.
    figure.GetRig().SetSkin(NameOf(kind));
    figure.color = Color::White().WithAlpha(World::instance->IsSkinActive(kind) ? 1 : MISSING_ALPHA);
}

}  // namespace

void DisplayMatchingSchemeListItem::Describe(Type<DisplayMatchingSchemeListItem>& type) {
    type.Field("rigObject1", &DisplayMatchingSchemeListItem::rigObject1)
        .Field("rigObject2", &DisplayMatchingSchemeListItem::rigObject2)
        .Field("rigResult", &DisplayMatchingSchemeListItem::rigResult)
        .Field("type1", &DisplayMatchingSchemeListItem::type1)
        .Field("type2", &DisplayMatchingSchemeListItem::type2)
        .Field("result", &DisplayMatchingSchemeListItem::result);
}

// Reads the room once, so the fading goes stale until this is called again.
void DisplayMatchingSchemeListItem::Init() {
    ShowKind(*rigObject1, type1);
    ShowKind(*rigObject2, type2);
    ShowKind(*rigResult, result);
}
