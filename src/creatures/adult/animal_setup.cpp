/*
 * Brings a creature from its scene template into play and takes it off the world's list when it is
 * destroyed. OnCreate prepares the body, Init sets the data, skin and animations, and InitStart
 * places and sizes it, picks its first state and loads its hat. Init has to come before InitStart
 * unless forceInit is set, since entering a state uses animController.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/logs.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/world.h"

namespace {

constexpr float BABY_SCALE_PERCENT = -20;

}  // namespace

void BaseAnimalBehaviour::Describe(Type<BaseAnimalBehaviour>& type) {
    using Self = BaseAnimalBehaviour;
    // The names are plain strings tied to the members by hand, so renaming a member does not
    // rename its key.
    type.Field("sphereCollider", &Self::sphereCollider)
        .Field("touchableCollider", &Self::touchableCollider)
        .Field("coolDownTimer", &Self::coolDownTimer)
        .Field("mindBubble", &Self::mindBubble)
        .Field("skeletonAnimation", &Self::skeletonAnimation)
        .Field("baseAnimList", &Self::baseAnimList)
        .Field("affectionTime", &Self::affectionTime)
        .Field("poopTime", &Self::poopTime)
        .Field("moveForce", &Self::moveForce)
        .Field("moveDrag", &Self::moveDrag)
        .Field("walkStuckSpeedThreshold", &Self::walkStuckSpeedThreshold)
        .Field("walkStuckTimeout", &Self::walkStuckTimeout)
        .Field("minAdultEatTime", &Self::minAdultEatTime)
        .Field("maxAdultEatTime", &Self::maxAdultEatTime)
        .Field("minBabyEatTime", &Self::minBabyEatTime)
        .Field("maxBabyEatTime", &Self::maxBabyEatTime)
        .Field("hungryWaitTime", &Self::hungryWaitTime)
        .Field("babyFeedCount", &Self::babyFeedCount)
        .Field("trashTimeMin", &Self::trashTimeMin)
        .Field("trashTimeMax", &Self::trashTimeMax)
        .Field("maxThrowVelocity", &Self::maxThrowVelocity)
        .Field("jumpHeight", &Self::jumpHeight)
        .Field("pMat", &Self::pMat)
        .Field("pMatRagdoll", &Self::pMatRagdoll)
        .Field("ignoreCollisionTime", &Self::ignoreCollisionTime)
        .Field("minCommunicateAngle", &Self::minCommunicateAngle)
        .Field("maxCommunicateAngle", &Self::maxCommunicateAngle)
        .Field("hat", &Self::hat)
        .Field("matPostcard", &Self::matPostcard)
        .Field("receiveHatFX", &Self::receiveHatFX)
        .Watch("state", &Self::state)
        .Watch("animalData", &Self::animalData)
        .Watch("jumpState", &Self::jumpState)
        .Watch("isGrounded", &Self::isGrounded)
        .Watch("destination", &Self::destination)
        .Watch("trashFeedTimes", &Self::trashFeedTimes)
        .Watch("hasHat", &Self::DoesHatExist);
}

void BaseAnimalBehaviour::OnCreate() {
    rb = Owner().Require<RigidBody>();
    // Remembered because Release puts the mass back to this value.
    defaultMass = rb->mass;
    DisableRotation();
}

void BaseAnimalBehaviour::OnDestroy() {
    // Without a world there is no list to leave. The entry is found by identity, so another
    // creature of the same kind stays in.
    if (World::instance) std::erase_if(World::instance->animals, [&](const auto& other) { return other == this; });
}

void BaseAnimalBehaviour::Init(const AnimalData& data) {
    animalData = data;
    lifeType = data.lifeType;
    const std::string skin = ChooseSkin(true);
    if (skeletonAnimation->HasSkin(skin)) {
        skeletonAnimation->SetSkin(skin);
    } else {
        logs::Error("Skin not found: {}", skin);
        Owner().Destroy();
    }
    // ResetTrack and the meal methods go through this controller, so it has to be set before the
    // creature enters its first state.
    animController = baseAnimList->Init();
    PlayAnimation(Animations::Idle, true);
    PlayAnimation(Animations::Neutral, true);
}

void BaseAnimalBehaviour::ForceInit() {
    // The kind and life stage come from the creature's own fields, and just the id is read from
    // the save.
    AnimalData restored(initAs, lifeType);
    restored.id = SavedData::GetInt(keys::AnimalId(SavedName(initAs)));
    Init(restored);
}

void BaseAnimalBehaviour::InitStart() {
    const Vec3 position = Owner().Position();
    // The y it was placed with is dropped; just x and z go into the new position.
    Owner().SetPosition(World::OnFloor(position.x, position.z));
    // Comes before the steps below because they read animalData, for example its id in Greet and
    // its type in LoadHat.
    if (forceInit) ForceInit();
    // Grow later raises this to 0. An adult starts there and has its full size from the beginning.
    babyScale = IsBaby() ? BABY_SCALE_PERCENT : 0;
    ScaleBy(babyScale);
    Greet();
    InitNeeds();
    LoadHat();
}

void BaseAnimalBehaviour::Greet() {
    const std::string key = keys::HasAppeared(animalData.id);
    // An id that has been seen before starts out waiting. A new one shows its affection first and
    // is marked straight away, so the greeting is not repeated on the next load.
    if (SavedData::GetInt(key)) return SetState(AnimalState::Waiting);
    SetState(AnimalState::ShowAffection);
    SavedData::SetInt(key, 1);
}

void BaseAnimalBehaviour::ScaleBy(float percent) {
    // A percentage of -20 gives a scale of 0.8, and 0 gives 1.
    Owner().SetLocalScale(1 + percent / 100);
}
