/*
 * Registers the component types of the basketball game in a single call.
 */
#include "minigames/basketball/register.h"

#include "minigames/basketball/basket_net_anim_control.h"
#include "minigames/basketball/basketball_animal_animation_list.h"
#include "minigames/basketball/basketball_ball.h"
#include "minigames/basketball/basketball_cannon.h"
#include "minigames/basketball/basketball_game_controller.h"
#include "minigames/basketball/basketball_progress.h"
#include "minigames/basketball/basketball_reward.h"
#include "minigames/basketball/camera_shake.h"

// LevelData is absent because it is a plain struct and not a component. A new component of the
// game needs its header above and its name here.
void RegisterBasketball() {
    RegisterComponents<BasketballGameController, BasketballBall, BasketballCannon, BasketballProgress, BasketballReward,
                       BasketNetAnimControl, BasketballAnimalAnimationList, CameraShake>();
}
