/*
 * Carries a baby creature through its stages, with `animalData.lifeType` choosing what set-up,
 * frame updates and touches do. `SetAnimalData` has to come before `OnStart`, because the
 * creature's id forms the keys from which its counters, state and status are read back. `Init`
 * then records the stage and takes it up. After that, each frame grows the creature to full size,
 * places its mind bubble and runs the egg's or the newborn's own update.
 */
#include "creatures/baby/base_baby_behaviour.h"

#include "creatures/creature_effects.h"
#include "engine/core/frame.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "world/audio/sound_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/timers/timer.h"
#include "world/world.h"

namespace {

constexpr float GROW_IN_SECONDS = 0.25f;
constexpr float LOWEST_BUBBLE = 2;
constexpr float BUBBLE_Z = -3;

/// A number that names no value, from a damaged file, reads as one that is missing.
template <class Enum>
Enum SavedEnum(const std::string& key, Enum fallback) {
    // The fallback doubles as the default for a missing key. With four names, a stored 4 or -1 is
    // out of range and gives the fallback, as does a number whose name is empty.
    const int value = SavedData::GetInt(key, static_cast<int>(fallback));
    const std::vector<std::string>& names = EnumNames<Enum>();
    return value >= 0 && value < std::ssize(names) && !names[value].empty() ? static_cast<Enum>(value) : fallback;
}

}  // namespace

void BaseBabyBehaviour::Describe(Type<BaseBabyBehaviour>& type) {
    using Self = BaseBabyBehaviour;
    type.Field("rig", &Self::rig)
        .Field("animationList", &Self::animationList)
        .Field("mindBubble", &Self::mindBubble)
        .Field("timer", &Self::timer)
        .Field("tapHint", &Self::tapHint)
        .Field("prefabFXEgg", &Self::prefabFXEgg)
        .Field("FXStarExplosion", &Self::FXStarExplosion)
        .Field("tapToHatchCount", &Self::tapToHatchCount)
        .Field("feedToGrowCount", &Self::feedToGrowCount)
        .Field("minSleepTime", &Self::minSleepTime)
        .Field("maxSleepTime", &Self::maxSleepTime)
        .Field("affectionTime", &Self::affectionTime)
        .Watch("animalData", &Self::animalData)
        .Watch("state", &Self::state)
        .Watch("status", &Self::status)
        .Watch("eatState", &Self::eatState)
        .Watch("tapToHatchCounter", &Self::tapToHatchCounter)
        .Watch("feedToGrowCounter", &Self::feedToGrowCounter);
}

void BaseBabyBehaviour::OnCreate() {
    World::instance->babyAnimals.push_back(this);
    // The creature starts invisible, matching `scale` at 0, and `OnFrame` grows it from there.
    Owner().SetLocalScale(0);
}

void BaseBabyBehaviour::OnDestroy() {
    // The world may already be gone when the creature is destroyed, so the instance is tested
    // first.
    if (World::instance) std::erase(World::instance->babyAnimals, this);
}

void BaseBabyBehaviour::OnStart() {
    World::instance->newborns.push_back(this);
    // `Play` and `Queue` dereference the animator set here, so this comes before `Init` takes up a
    // stage.
    InitAnimators();
    const Vec3 position = Owner().Position();
    Owner().SetPosition(World::OnFloor(position.x, position.z));

    const int id = animalData.id;
    tapToHatchCounter = SavedData::GetInt(keys::TapToHatchCounter(id));
    feedToGrowCounter = SavedData::GetInt(keys::FeedToGrowCounter(id));
    state = SavedEnum(keys::BabyState(id), AnimalBabyState::CanInteract);
    status = SavedEnum(keys::BabyStatus(id), AnimalBabyStatus::Idle);
    // Runs last, so that the stage is taken up with the saved counters, state and status already
    // in place.
    Init();
}

void BaseBabyBehaviour::Init() {
    UpdateSavedData();
    SetSkin(false);
    if (animalData.lifeType == AnimalLifeTypes::Egg) InitEgg();
    if (animalData.lifeType == AnimalLifeTypes::Newborn) InitNewborn();
    if (animalData.lifeType == AnimalLifeTypes::Adult) BecomeAdult();
    SavedData::SetString(keys::BabyType(animalData.id), NameOf(animalData.lifeType));
}

void BaseBabyBehaviour::UpdateSavedData() {
    const std::string name = SavedName();
    // This must read the stage before the write below replaces it. A missing entry counts as
    // `Egg`, so the effect and sound come for a name never saved and again for one last saved as
    // an egg, but not for one saved at a later stage.
    if (SavedEnum(keys::LifeStage(name), AnimalLifeTypes::Egg) == AnimalLifeTypes::Egg) {
        Instantiate(prefabFXEgg, Owner().Position());
        SoundController::instance->PlaySound(Sounds::AnimalEggAppear);
    }
    SavedData::SetInt(keys::LifeStage(name), static_cast<int>(animalData.lifeType));
    World::SavePosition(name, Owner().Position());
}

void BaseBabyBehaviour::SetSkin(bool) {
    const auto skin = static_cast<AnimalTypes>(animalData.type);
    // Relies on the order of the enum: kinds up to `Black` wear their own skin, and those after it
    // wear `PinkyHeart`. The parameter makes no difference here.
    rig->SetSkin(NameOf(skin <= AnimalTypes::Black ? skin : AnimalTypes::PinkyHeart));
}

void BaseBabyBehaviour::OnFrame() {
    if (scale < 1) {
        // A frame of 0.05 seconds adds 0.2, so growing takes about five such frames. The cap makes
        // the scale end on exactly 1, after which this branch no longer runs.
        scale = std::min(scale + frame::Delta() / GROW_IN_SECONDS, 1.f);
        Owner().SetLocalScale(scale);
    }
    SetMindBubblePos();
    if (animalData.lifeType == AnimalLifeTypes::Egg) {
        UpdateEgg();
    } else if (animalData.lifeType == AnimalLifeTypes::Newborn) {
        UpdateNewborn();
    }
}

void BaseBabyBehaviour::SetMindBubblePos() {
    if (!mindBubble->IsShowing()) return;
    // The bubble follows the height of the rig's current bounds but never sinks below 2: a height
    // of 1.4 gives 2, and 3.1 gives 3.1.
    mindBubble->Owner().SetLocalPosition({0, std::max(LOWEST_BUBBLE, rig->WorldBounds().Size().y), BUBBLE_Z});
}

void BaseBabyBehaviour::OnTouch(std::shared_ptr<QuovTouch>) {
    if (animalData.lifeType == AnimalLifeTypes::Egg) {
        TapEgg();
    } else if (animalData.lifeType == AnimalLifeTypes::Newborn) {
        // A newborn that is ready to grow spends the touch on growing up, without the happy
        // answer.
        if (state == AnimalBabyState::CanGrow) return GrowUp();
        AnswerTouch(rig->Owner(), Sounds::AnimalHappy);
    }
}

void BaseBabyBehaviour::ChangeState(AnimalBabyState next) {
    state = next;
    SavedData::SetInt(keys::BabyState(animalData.id), static_cast<int>(state));
    // An egg can be in `CanGrow` too, where it means ready to be tapped open, so the grow-up
    // bubble is kept to newborns.
    if (animalData.lifeType == AnimalLifeTypes::Newborn && state == AnimalBabyState::CanGrow) {
        mindBubble->Show(MindBubbleState::Growup);
    }
}

std::shared_ptr<RigEntry> BaseBabyBehaviour::Play(BabyAnimation anim, bool loop, int index) {
    return animator->PlayAnimation(GetAnimation(anim, index), loop);
}

void BaseBabyBehaviour::Queue(BabyAnimation anim, bool loop, float delay) {
    // The variant is picked by weight when the animation is queued, not when its turn comes.
    animator->AddToPlaySequence(GetAnimation(anim, WeightedAnimList::RANDOM), loop, delay);
}

void BaseBabyBehaviour::PlayStarEffect() {
    FXStarExplosion->Play();
}
