/*
 * Runs the group dance as a round trip of two jumps. An adult that is ready looks for three
 * others, and StartDance gives the four their places and sends them into Jumping. FinishDanceJump
 * then leads to Dancing, whose end starts a second jump back to the saved position. Both jumps
 * share one state, and isDancing tells them apart.
 */
#include "creatures/adult/kinds/unicorn_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "world/world.h"

namespace {

constexpr float DANCE_FLOOR_Z = -3.86f;

/// By formation and dancer: (x, z) from the middle, in spacings.
constexpr float PLACES[][UnicornBehaviour::DANCERS][2] = {
    {{0, -1}, {-1, 0}, {0, 1}, {1, 0}},
    {{-1.5f, 0}, {-0.5f, 0}, {0.5f, 0}, {1.5f, 0}},
    {{-0.9375f, -0.9375f}, {-0.3125f, -0.3125f}, {0.3125f, 0.3125f}, {0.9375f, 0.9375f}},
    {{-1, 0.9375f}, {-0.5f, 0}, {0.5f, 0}, {1, 0.9375f}},
};

}  // namespace

void UnicornBehaviour::ExtraActionsUpdate() {
    if (danceTimer > 0) danceTimer -= frame::Delta();
    if (State() == AnimalState::Jumping) {
        // isDancing is still false on the way out and true on the way back, which selects the
        // destination.
        PerformJump(Owner().Position(), isDancing ? dancingStartPos : dancingTarget, [this] { FinishDanceJump(); });
    } else if (IsReadyToDance()) {
        GatherDancers();
    }
}

bool UnicornBehaviour::IsReadyToDance() const {
    return danceTimer <= 0 && IsRoaming() && isGrounded && !jumpSetup;
}

void UnicornBehaviour::GatherDancers() {
    // Found afresh each time, so that nobody who has since gone into a toy, a bed or a hand is counted.
    std::array<UnicornBehaviour*, DANCERS> dancers{this};
    // Slot 0 already holds this adult, so the next one found goes into slot 1.
    int count = 1;
    const Vec3 position = Owner().Position();
    for (const auto& animal : World::instance->animals) {
        if (!animal || animal == this || glm::distance(animal->Owner().Position(), position) > danceRadius) continue;
        auto* other = dynamic_cast<UnicornBehaviour*>(animal.Get());
        if (!other || !other->IsReadyToDance()) continue;
        dancers[count++] = other;
        // Returning when the array is full keeps count within it and ends the search before a
        // fifth is looked at.
        if (count == DANCERS) return StartDance(dancers);
    }
}

void UnicornBehaviour::StartDance(const std::array<UnicornBehaviour*, DANCERS>& dancers) const {
    Vec3 center = World::OnFloor(0, DANCE_FLOOR_Z);
    // Adds up to the mean x of the four: positions 0, 1, 2 and 3 give 1.5. The depth stays that of
    // the dance floor.
    for (const UnicornBehaviour* dancer : dancers) center.x += dancer->Owner().Position().x / DANCERS;
    const auto formation = static_cast<DanceFormation>(rng::Int(0, std::size(PLACES)));
    const int flip = rng::Chance() ? 1 : -1;
    for (int index = 0; index < DANCERS; ++index) {
        // DancingPosition runs on the adult that gathered the group, so its dancingDistance spaces
        // all four.
        dancers[index]->SetupDance(DancingPosition(index, center, formation, flip));
    }
}

Vec3 UnicornBehaviour::DancingPosition(int index, Vec3 dancingCenter, DanceFormation formation, int flip) const {
    if (index < 0 || index >= DANCERS) return dancingCenter;
    const auto [x, depth] = PLACES[static_cast<int>(formation)][index];
    // Flipping a diamond would merely swap dancers 0 and 2. In an arrow with flip -1 and spacing
    // 1.5, dancer 0 gets x -1.5 and z about -1.41 from the center.
    const float z = formation == DanceFormation::Diamond ? depth : depth * static_cast<float>(flip);
    return dancingCenter + World::OnFloor(x, z) * dancingDistance;
}

void UnicornBehaviour::SetupDance(Vec3 target) {
    dancingStartPos = Owner().Position();
    dancingTarget = target;
    SetState(AnimalState::Jumping);
}

void UnicornBehaviour::FinishDanceJump() {
    // The outward jump ends here with isDancing unset; the lines below handle the return.
    if (!isDancing) return SetState(AnimalState::Dancing);
    isDancing = false;
    danceTimer = danceCooldownTime;
    SelectRandomState({AnimalState::Walking, AnimalState::Waiting});
}

void UnicornBehaviour::DancingStateStart() {
    // Sets the flag and returns if it was already set, so the dance is not started twice in one
    // trip.
    if (std::exchange(isDancing, true)) return;
    rb->SetKinematic(true);
    PlayAnimation(Animations::Neutral, false);
    animController->TrackEntry(PlayAnimation(Animations::Dance, false, Direction::Left));
}

void UnicornBehaviour::DancingStateUpdate() {
    if (!HasEnded(animController->trackableEntry)) return;
    ResetTrack(AnimationTrack::Body);
    animController->trackableEntry = nullptr;
    SetState(AnimalState::Jumping);
}
