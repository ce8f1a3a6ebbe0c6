#include "creatures/toys/register.h"

#include "creatures/toys/collideable.h"
#include "creatures/toys/collision_detector.h"
#include "creatures/toys/ground_2d.h"
#include "creatures/toys/hover_feedback.h"
#include "creatures/toys/jumping/jump_rope_anim_list.h"
#include "creatures/toys/jumping/toy_jump_rope.h"
#include "creatures/toys/jumping/toy_trampoline.h"
#include "creatures/toys/loose/animation_list_toy_box.h"
#include "creatures/toys/loose/toy_ball.h"
#include "creatures/toys/loose/toy_box.h"
#include "creatures/toys/music/instrument_note.h"
#include "creatures/toys/music/toy_drums.h"
#include "creatures/toys/music/toy_piano.h"
#include "creatures/toys/playground/animation_list_skate.h"
#include "creatures/toys/playground/toy_skate.h"
#include "creatures/toys/playground/toy_slide.h"
#include "creatures/toys/playground/toy_swing.h"
#include "creatures/toys/powered/animation_list_treadmill.h"
#include "creatures/toys/powered/toy_bathtub.h"
#include "creatures/toys/powered/toy_bubble_machine.h"
#include "creatures/toys/powered/toy_treadmill.h"

void RegisterToys() {
    RegisterComponents<Collideable, CollisionDetector, Ground2D, HoverFeedback, ToyBase>();
    RegisterComponents<JumpRopeAnimList, ToyJumpRope, ToyTrampoline>();
    RegisterComponents<AnimationListToyBox, ToyBall, ToyBox>();
    RegisterComponents<InstrumentNote, PianoAnimList, ToyDrums, ToyPiano>();
    RegisterComponents<AnimationListSkate, ToySkate, ToySlide, ToySwing>();
    RegisterComponents<AnimationListTreadmill, BathtubAnimList, BubbleMachineAnimList, ToyBathtub, ToyBubbleMachine,
                       ToyTreadmill>();
}
