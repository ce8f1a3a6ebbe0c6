/*
 * Registers the title menu's components in one call, among them `HideIfAndroid`, which is written
 * wholly in its header.
 */
#include "world/title/register.h"

#include "world/title/for_parents.h"
#include "world/title/handle_privacy_policy.h"
#include "world/title/hide_if_android.h"
#include "world/title/set_five_star.h"
#include "world/title/title_creature.h"

void RegisterWorldTitle() {
    RegisterComponents<ForParents, HandlePrivacyPolicy, HideIfAndroid, SetFiveStar, TitleCreature>();
}
