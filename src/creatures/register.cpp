/*
 * Registers the creatures' components in three groups, the shared ones, the adults' and the
 * newborns', and then lets RegisterCare and RegisterToys add their own. A single call to
 * RegisterCreatures therefore covers the bubbles, the animals, the care items and the toys. A new
 * creature component belongs in the matching list here, while one for care or toys belongs in the
 * function of its own folder.
 */
#include "creatures/register.h"

#include "creatures/adult/cool_down_timer.h"
#include "creatures/adult/hat_scale_fix.h"
#include "creatures/adult/kinds/animal_animations_list.h"
#include "creatures/adult/kinds/pegasi_anim_list.h"
#include "creatures/adult/kinds/pegasi_behaviour.h"
#include "creatures/adult/kinds/unicorn_behaviour.h"
#include "creatures/animation/animation_generator.h"
#include "creatures/animation/play_animations.h"
#include "creatures/baby/egg_animation_list.h"
#include "creatures/baby/newborn_animation_list.h"
#include "creatures/baby/newborn_unicorn_anim_list.h"
#include "creatures/baby/unicorn_baby_behaviour.h"
#include "creatures/care/register.h"
#include "creatures/mind_bubble.h"
#include "creatures/shadow.h"
#include "creatures/toys/register.h"

void RegisterCreatures() {
    RegisterComponents<AnimationGenerator, AnimationListBase, MindBubble, PlayAnimations, Shadow>();
    RegisterComponents<AnimalAnimationsList, BaseAnimalBehaviour, CoolDownTimer, HatScaleFix, PegasiAnimList,
                       PegasiBehaviour, UnicornAnimList, UnicornBehaviour>();
    RegisterComponents<BaseBabyBehaviour, EggAnimationList, NewbornAnimationList, NewbornUnicornAnimList,
                       UnicornBabyBehaviour>();
    RegisterCare();
    RegisterToys();
}
