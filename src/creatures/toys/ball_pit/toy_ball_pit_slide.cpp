/*
 * Takes the rider down the slide and then lets it wade through the pool, with inBallPit telling
 * the two parts apart. During the first, Slide holds the rider at the snap point that the clip is
 * moving; during the second, Wade places it.
 */
#include "creatures/toys/ball_pit/toy_ball_pit_slide.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/ball_pit/ball_pit_ball.h"
#include "engine/core/frame.h"
#include "engine/tween/clip_animator.h"

namespace {

constexpr float SLIDE_VOLUME = 0.7f;
/// In strides from the middle of the pool.
constexpr float TURN = 1;

}  // namespace

void ToyBallPitSlide::Describe(Type<ToyBallPitSlide>& type) {
    type.Base<WadingToy>()
        .Field("poolSnapPos", &ToyBallPitSlide::poolSnapPos)
        .Field("toySnapPivot", &ToyBallPitSlide::toySnapPivot)
        .Field("plough", &ToyBallPitSlide::plough)
        .Field("slideFor", &ToyBallPitSlide::slideFor)
        .Watch("inBallPit", &ToyBallPitSlide::inBallPit);
}

void ToyBallPitSlide::OnStart() {
    CreateBalls(poolSnapPos->Position(), *poolSnapPos);
    for (const auto& ball : balls) ball->returnAutomatically = true;
    topOfSlide = RestingPose(*toySnapPivot);
}

void ToyBallPitSlide::BeginEquip() {
    // The last ride left the pivot somewhere down the slide, and the next one has to begin at the
    // top.
    topOfSlide.Restore();
    ToyBase::BeginEquip();
}

void ToyBallPitSlide::EndEquip() {
    ToyBase::EndEquip();
    animal->PlayAnimation(Animations::Slide, true, Direction::Right);
    // The rider is placed by hand each frame from here on, so physics must not move it too.
    animal->rb->SetKinematic(true);
    animator->Play("BallPitSlide");
    PlaySound(Sounds::SlideDown, SLIDE_VOLUME);
    slideTimer = 0;
}

void ToyBallPitSlide::EquipedUpdate() {
    if (!inBallPit) return Slide();
    plough->SetPosition(animal->Owner().Position());
    Wade(poolSnapPos->Position(), -TURN, TURN);
}

void ToyBallPitSlide::Slide() {
    HoldAtSnap();
    slideTimer += frame::Delta();
    // The timer alone ends the slide, so slideFor has to suit the length of the clip.
    if (slideTimer < slideFor) return;
    inBallPit = true;
    plough->SetActive(true);
    KickBalls();
}

void ToyBallPitSlide::BeginRemove() {
    WadingToy::BeginRemove();
    // If this stayed set, the next rider would skip the slide and start in the pool.
    inBallPit = false;
    plough->SetActive(false);
    // A swipe may come half way down.
    animator->Stop();
}
