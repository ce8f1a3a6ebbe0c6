/*
 * Registers the components listed here and then calls the registration functions of the flying and
 * dancing prototypes. A component of those two belongs in their own functions, and another one of
 * this folder in the list.
 */
#include "minigames/prototypes/register.h"

#include "minigames/prototypes/bobbing_unicorn_spectator.h"
#include "minigames/prototypes/dancing/register.h"
#include "minigames/prototypes/flying/register.h"
#include "minigames/prototypes/jumping_unicorn.h"
#include "minigames/prototypes/least_view_width.h"
#include "minigames/prototypes/menu_scene_manager.h"
#include "minigames/prototypes/tall_screen_place.h"
#include "minigames/prototypes/unicorn_dancing_animation_list.h"

void RegisterPrototypes() {
    RegisterComponents<JumpingUnicorn, UnicornDancingAnimationList, MenuSceneManager, BobbingUnicornSpectator,
                       LeastViewWidth, TallScreenPlace>();
    RegisterFlyingPrototype();
    RegisterDancePrototype();
}
