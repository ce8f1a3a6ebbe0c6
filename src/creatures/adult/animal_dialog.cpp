/*
 * Runs a conversation between two creatures until both have walked on. Init sorts the pair into
 * left and right, draws the kind and length of the talk and puts both into Talking; Update then
 * moves it forward. In a long talk the turn passes back and forth through leftListens, while in a
 * short one each side runs on its own timer. The creature's own state decides whether it still
 * takes part, so a change of state from elsewhere also ends its share here.
 */
#include "creatures/adult/animal_dialog.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "world/audio/sound_controller.h"

namespace {

constexpr float SHORTEST_TURN = 2.5f;
constexpr float LONGEST_TURN = 5;
constexpr int FEWEST_TURNS = 2;
constexpr int MOST_TURNS = 4;
constexpr float TALKING_DISTANCE = 1.9f;
constexpr float STEP_BACK_SPEED = 1.5f;

/// Two at one depth would flicker in front of each other.
void SeparateInDepth(Node& first, Node& second) {
    constexpr float TOO_CLOSE = 0.01f;
    constexpr float STEP = 0.03f;
    const float gap = first.Position().z - second.Position().z;
    // With depths of 1.000 and 1.005 the gap is -0.005, so the first moves to 0.970 and the second
    // to 1.035. The sign of the gap keeps the order they had; equal depths put the first at the
    // greater z.
    if (std::abs(gap) > TOO_CLOSE) return;
    const Vec3 step(0, 0, gap >= 0 ? STEP : -STEP);
    first.Translate(step);
    second.Translate(-step);
}

}  // namespace

bool AnimalDialog::Talker::IsTalking() const {
    return animal && animal->State() == AnimalState::Talking;
}

void AnimalDialog::Talker::WalkOn() {
    // A creature that was picked up in the meantime keeps its new state, and just the reference is
    // dropped. A second call therefore does nothing.
    if (IsTalking()) animal->SetState(AnimalState::Walking);
    animal = nullptr;
}

void AnimalDialog::Init(BaseAnimalBehaviour& animal1, BaseAnimalBehaviour& animal2, float angle) {
    // The partner of the last conversation may still be finishing its gesture.
    EndDialog();
    // At 30 degrees the second stands to the right, so the first is left; at 120 degrees it is the
    // other way round.
    const bool firstIsLeft = angle < 90;
    left.animal = firstIsLeft ? animal1 : animal2;
    right.animal = firstIsLeft ? animal2 : animal1;
    dialogType = rng::Chance() ? DialogType::Short : DialogType::Long;
    // The upper bound is exclusive, hence the + 1: the draw gives 2, 3 or 4.
    iterations = rng::Int(FEWEST_TURNS, MOST_TURNS + 1);
    iterationCount = 0;

    // Both have to be in Talking before the first update, or UpdateLong would end the dialog at
    // once.
    for (BaseAnimalBehaviour* animal : {&animal1, &animal2}) {
        animal->ResetTrack(AnimationTrack::Body);
        animal->SetState(AnimalState::Talking);
    }
    SeparateInDepth(animal1.Owner(), animal2.Owner());
    InitNewDialogAction(left);
    if (dialogType == DialogType::Long) {
        WaitForResponse(right);
    } else {
        InitNewDialogAction(right);
    }
    state = AnimalDialogState::InProgress;
}

void AnimalDialog::InitNewDialogAction(Talker& speaker) {
    BaseAnimalBehaviour& animal = *speaker.animal;
    // Drawn before CommunicateEmoji, which shows the bubble for as long as this turn lasts.
    speaker.timer = rng::Real(SHORTEST_TURN, LONGEST_TURN);
    if (dialogType == DialogType::Long) {
        CommunicateEmoji(speaker);
        animal.PlayAnimation(Animations::Talk, true);
        animal.PlayAnimation(Animations::IdleDirectional, true, speaker.facing);
        return;
    }
    const bool withEmoji = rng::Chance();
    animal.PlayAnimation(Animations::DirectionAnim, true, speaker.facing);
    if (withEmoji) {
        CommunicateEmoji(speaker);
    } else {
        animal.PlayAnimation(Animations::Idle, true, Direction::Neutral, true);
    }
    animal.PlayAnimation(Animations::ComunicationEmotions, !withEmoji);
    animal.PlayAnimation(Animations::Neutral, true, Direction::Neutral, true);
}

void AnimalDialog::WaitForResponse(Talker& listener) {
    leftListens = &listener == &left;
    listener.animal->PlayAnimation(Animations::DirectionResponse, true, listener.facing);
    listener.animal->PlayAnimation(Animations::ComunicationEmotions, true);
    // Counts turns as they begin. With iterations at 2, Init makes it 1, the first change of
    // speaker makes it 2, and the end of that second turn closes the dialog.
    ++iterationCount;
}

void AnimalDialog::CommunicateEmoji(const Talker& speaker) {
    speaker.animal->mindBubble->ShowRandomEmoji(speaker.timer);
    SoundController::instance->PlaySound(Sounds::AnimalConversation, 1, true, speaker.animal->Owner().Position().x);
}

void AnimalDialog::Update() {
    if (state != AnimalDialogState::InProgress) return;
    MakeRoom();
    if (dialogType == DialogType::Long) {
        UpdateLong();
    } else {
        UpdateShort();
    }
}

void AnimalDialog::MakeRoom() {
    if (!left.IsTalking() || !right.IsTalking()) return;
    // Signed, so a pair that has crossed over has a negative gap and is moved apart as well. Both
    // step back at 1.5 units a second, so a gap of 1.3 takes 0.2 seconds to reach 1.9.
    const float gap = right.animal->Owner().Position().x - left.animal->Owner().Position().x;
    if (gap >= TALKING_DISTANCE) return;
    const Vec3 step(STEP_BACK_SPEED * frame::Delta(), 0, 0);
    left.animal->Owner().Translate(-step);
    right.animal->Owner().Translate(step);
}

void AnimalDialog::UpdateLong() {
    if (!left.IsTalking() || !right.IsTalking()) return EndDialog();
    Talker& speaker = leftListens ? right : left;
    Talker& listener = leftListens ? left : right;
    speaker.timer -= frame::Delta();
    if (speaker.timer > 0) return;
    if (iterationCount >= iterations) return EndDialog();
    // The two references stay with their talkers when WaitForResponse flips leftListens, so the
    // old speaker is the one that now listens.
    InitNewDialogAction(listener);
    WaitForResponse(speaker);
}

void AnimalDialog::UpdateShort() {
    for (Talker* talker : {&left, &right}) {
        talker->timer -= frame::Delta();
        // One side may finish first. Its animal is then null, and further calls to WalkOn have no
        // effect while the other's timer runs out.
        if (talker->timer <= 0 || !talker->IsTalking()) talker->WalkOn();
    }
    if (!left.animal && !right.animal) EndDialog();
}

void AnimalDialog::EndDialog() {
    left.WalkOn();
    right.WalkOn();
    state = AnimalDialogState::Completed;
}
