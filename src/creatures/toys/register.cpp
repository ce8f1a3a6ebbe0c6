/*
 * Names the component types of the toys to the engine, in one call for each group of related toys.
 * The animation lists and seats stand beside the toys they belong to, because they are components
 * in their own right. A new toy needs both its include and its place in a list here.
 */
#include "creatures/toys/register.h"

#include "creatures/toys/ball_pit/ball_pit_ball.h"
#include "creatures/toys/ball_pit/ball_pit_seat.h"
#include "creatures/toys/ball_pit/toy_ball_pit.h"
#include "creatures/toys/ball_pit/toy_ball_pit_slide.h"
#include "creatures/toys/ball_pit/turbulence_area.h"
#include "creatures/toys/collideable.h"
#include "creatures/toys/collision_detector.h"
#include "creatures/toys/ferris_wheel/ferris_wheel_anim_list.h"
#include "creatures/toys/ferris_wheel/ferris_wheel_seat_base.h"
#include "creatures/toys/ferris_wheel/toy_ferris_wheel.h"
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
#include "creatures/toys/pairs/seesaw_seat.h"
#include "creatures/toys/pairs/toy_seesaw.h"
#include "creatures/toys/pairs/toy_seesaw_base.h"
#include "creatures/toys/pairs/toy_volley_ball.h"
#include "creatures/toys/pairs/toy_volley_ball_seat.h"
#include "creatures/toys/playground/animation_list_skate.h"
#include "creatures/toys/playground/toy_skate.h"
#include "creatures/toys/playground/toy_slide.h"
#include "creatures/toys/playground/toy_swing.h"
#include "creatures/toys/powered/animation_list_treadmill.h"
#include "creatures/toys/powered/toy_bathtub.h"
#include "creatures/toys/powered/toy_bubble_machine.h"
#include "creatures/toys/powered/toy_treadmill.h"
#include "creatures/toys/slingshot/rubber_band.h"
#include "creatures/toys/slingshot/toy_slingshot.h"

void RegisterToys() {
    // ToyBase is listed itself, not just through its subclasses. Its own steps are enough for a
    // simple toy: they jump the creature in, hold it for timeInToy and jump it back out.
    RegisterComponents<Collideable, CollisionDetector, Ground2D, HoverFeedback, ToyBase>();
    RegisterComponents<JumpRopeAnimList, ToyJumpRope, ToyTrampoline>();
    RegisterComponents<AnimationListToyBox, ToyBall, ToyBox>();
    RegisterComponents<InstrumentNote, PianoAnimList, ToyDrums, ToyPiano>();
    RegisterComponents<AnimationListSkate, ToySkate, ToySlide, ToySwing>();
    // BathtubAnimList and BubbleMachineAnimList have no header of their own and come in with their
    // toys. Each is a separate type, although it adds nothing to ToyAnimList, so that a toy's
    // reference can ask for its own kind of list.
    RegisterComponents<AnimationListTreadmill, BathtubAnimList, BubbleMachineAnimList, ToyBathtub, ToyBubbleMachine,
                       ToyTreadmill>();
    RegisterComponents<SeesawSeat, ToySeesaw, ToySeesawBase, ToyVolleyBall, ToyVolleyBallSeat>();
    RegisterComponents<FerrisWheelAnimList, FerrisWheelSeatBase, ToyFerrisWheel>();
    RegisterComponents<BallPitBall, BallPitSeat, ToyBallPit, ToyBallPitSlide, TurbulenceArea>();
    // RubberBand is a plain component that knows nothing of the slingshot; it stretches a picture
    // between two nodes.
    RegisterComponents<RubberBand, ToySlingshot>();
}
