/*
 * Brings creatures into the home and answers questions about them. SpawnBaby puts an egg on a free
 * place and LoadAdult creates a grown animal; both then call ExtendRoom, because the room's size
 * follows what stands in it. A released animal passes through OnAnimalRelease, which offers it to
 * a machine pod first, then to a toy or a bed. The lookups walk `animals` and `babyAnimals`, the
 * lists that the spawning code and the room calculation share.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/baby/base_baby_behaviour.h"
#include "creatures/care/bed_behaviour.h"
#include "creatures/care/item_milk_bottle.h"
#include "creatures/toys/collideable.h"
#include "creatures/toys/loose/toy_ball.h"
#include "creatures/toys/toy_base.h"
#include "engine/core/rng.h"
#include "world/audio/sound_controller.h"
#include "world/camera/camera_movement.h"
#include "world/economy/shop_controller.h"
#include "world/games/games_manager.h"
#include "world/machines/demasking_machine.h"
#include "world/machines/machine.h"
#include "world/machines/popup_matching_hint.h"
#include "world/save/saveable.h"
#include "world/world.h"

namespace {

// SpawnBaby draws an egg's z at random between these two, while its x comes from the fixed places
// in eggPositions.
constexpr float NEAREST_EGG_Z = -3.5f;
constexpr float FARTHEST_EGG_Z = -3;
// A newborn blocks an egg place when it is less than this far from it along x; one exactly 1 away
// does not.
constexpr float EGG_SPACING = 1;

constexpr float BALL_SIGHT = 4;
constexpr float WALK_WALL_MARGIN = 2;
constexpr float NEAREST_WALK_Z = -2;
constexpr float FARTHEST_WALK_Z = 1.85f;

// Skips empty references and returns the first match in list order, or null when the list holds
// none of that kind.
template <class Creature>
const Creature* FirstOfKind(const std::vector<Ref<Creature>>& creatures, UnicornTypes kind) {
    for (const auto& creature : creatures) {
        if (creature && creature->animalData.type == kind) return creature.Get();
    }
    return nullptr;
}

// A toy takes precedence: when there is one, its answer is final and the bed is not asked, even if
// the toy refuses. With neither, the result is false.
bool OfferToToyOrBed(BaseAnimalBehaviour& animal, ToyBase* toy, BedBehaviour* bed) {
    return toy ? toy->EquipToy(&animal) : bed && bed->OfferSeat(animal, false);
}

}  // namespace

void World::SpawnBaby(const SpawnData& spawnData) {
    SoundController::instance->PlaySound(Sounds::Buy);
    const Vec3 place = OnFloor(GetEggXPos(-1), rng::Real(NEAREST_EGG_Z, FARTHEST_EGG_Z));
    const auto& prefab = spawnData.prefab ? spawnData.prefab : BabyTemplate(spawnData.animalType);

    AnimalData data(spawnData.animalType, AnimalLifeTypes::Egg);
    // The animal takes the current counter value and the counter moves on. Both numbers are saved
    // below, the second so that the numbering can continue from there instead of giving out the
    // same id twice.
    data.id = animalId++;
    Instantiate(prefab, place, gameParent.Get()).Require<BaseBabyBehaviour>().SetAnimalData(data);
    SavedData::SetInt(keys::AnimalId(data.KindName()), data.id);
    SavedData::SetInt(keys::NEXT_ANIMAL_ID, animalId);

    camMovement->FocusOn(place.x);
    ExtendRoom();
}

float World::GetEggXPos(int index) const {
    if (index != -1) return eggPositions.at(index);
    for (const float x : eggPositions) {
        const auto isInTheWay = [x](const auto& baby) {
            return baby && std::abs(baby->Owner().Position().x - x) < EGG_SPACING;
        };
        if (std::ranges::none_of(newborns, isInTheWay)) return x;
    }
    return 0;
}

void World::TryStartTutorial() {
    if (babyAnimals.empty() && animals.empty()) SpawnBaby({UnicornTypes::SmallBlue});
}

const std::shared_ptr<Template>& World::AdultTemplate(UnicornTypes kind) const {
    switch (AnimalData::GetUnicornTypeFromAnimalType(kind)) {
        case UnicornCategory::Tall: return prefabTallUnicorn;
        case UnicornCategory::Flying: return prefabFlyingUnicorn;
        default: return prefabSmallUnicorn;
    }
}

const std::shared_ptr<Template>& World::BabyTemplate(UnicornTypes kind) const {
    switch (AnimalData::GetUnicornTypeFromAnimalType(kind)) {
        case UnicornCategory::Tall: return prefabTallUnicornBaby;
        case UnicornCategory::Flying: return prefabFlyingUnicornBaby;
        default: return prefabSmallUnicornBaby;
    }
}

// With `forced`, the animal gets a Saveable keyed by its kind and is told through its init fields
// what to become; otherwise Init takes the data directly. Either way the data has to be in place
// before InitStart runs, and the animal is listed only after that.
BaseAnimalBehaviour& World::LoadAdult(Vec3 position, Quat rotation, Node* parent, const AnimalData& data, bool forced) {
    Node& node = Instantiate(AdultTemplate(data.type), position, rotation, parent);
    auto& animal = node.Require<BaseAnimalBehaviour>();
    if (forced) {
        node.Add<Saveable>().key = data.KindName();
        animal.forceInit = true;
        animal.initAs = data.type;
        animal.lifeType = data.lifeType;
    } else {
        animal.Init(data);
    }
    animal.InitStart();
    AddNewAnimal(animal);
    ExtendRoom();

    // Resetting recipientAnimal to -1 makes the camera move and the hat effect happen once, for
    // the animal that was waited for, and not again at the next load of that kind.
    if (forced && static_cast<int>(data.type) == recipientAnimal) {
        recipientAnimal = -1;
        camMovement->FocusOn(position.x);
        animal.ShowHatReceiveFX();
    }
    return animal;
}

// Lists the animal before refreshing the shop, the games and the machine hint, so that a count of
// `animals` made there already includes it.
void World::AddNewAnimal(BaseAnimalBehaviour& animal) {
    World& world = *instance;
    world.animals.emplace_back(animal);
    world.shopController->CanPurchaseNewEgg();
    world.gamesManager->TryShowNotification();
    if (!world.machine) return;
    world.machine->matchingHint->TryShowHint();
    world.machine->SetMachineIdleAnim();
}

void World::OnAnimalRelease(BaseAnimalBehaviour& animal, const QuovTouch& touch) {
    if (!animal.CanInteract()) return;
    const Node* hit = GetCollisionObject(touch.pos);
    // GetCollisionObject passes over colliders that belong to animals, so the dragged animal does
    // not hide what lies under it. A pod that refuses the animal does not end the search: the toy
    // and bed checks below still run.
    if (!hit || instance->OfferToMachines(animal, *hit)) return;

    const auto* dropArea = hit->Get<Collideable>();
    if (dropArea && OfferToToyOrBed(animal, dropArea->toy.Get(), dropArea->bed.Get())) return;
    // The touchable is tried as both a toy and a bed. A cast that does not fit gives null, which
    // OfferToToyOrBed passes over, so a hit with no touchable above it does nothing.
    auto* touchable = hit->GetInParents<ITouchable>();
    OfferToToyOrBed(animal, dynamic_cast<ToyBase*>(touchable), dynamic_cast<BedBehaviour*>(touchable));
}

// Returns true only when a pod has taken the animal. Pods are told apart by node name, so renaming
// the snap nodes in the scene breaks the match. Creatures in another life stage than Adult are
// turned away at once.
bool World::OfferToMachines(BaseAnimalBehaviour& animal, const Node& hit) {
    if (!hit.HasTag("MachinePod") || animal.animalData.lifeType != AnimalLifeTypes::Adult) return false;
    if (machine && machine->Owner().IsActive()) {
        if (hit.name == "pod1_snap") return machine->TryPutAnimalInPod(animal, Pod::First);
        if (hit.name == "pod2_snap") return machine->TryPutAnimalInPod(animal, Pod::Second);
    }
    const bool canDemask =
        demaskingMachine && demaskingMachine->Owner().IsActive() && !demaskingMachine->IsPodOcupied();
    if (!canDemask || hit.name != "pod_snap") return false;
    demaskingMachine->PutAnimalInPod(animal);
    return true;
}

// A ball whose interestTimer is running draws animals closer than BALL_SIGHT; the others get a
// random spot. Room widths are positive distances from x = 0, hence the subtraction on the left:
// with widths 18 and 14, x falls between 2 - 18 = -16 and 14 - 2 = 12.
Vec2 World::NewDestinationForAnimal(const BaseAnimalBehaviour& animal) {
    const World& world = *instance;
    if (world.ball && world.ball->interestTimer > 0) {
        const Vec3 ballAt = world.ball->Owner().Position();
        if (glm::distance(ballAt, animal.Owner().Position()) < BALL_SIGHT) return {ballAt.x, ballAt.z};
    }
    return {rng::Real(WALK_WALL_MARGIN - world.roomWidthLeft, world.roomWidthRight - WALK_WALL_MARGIN),
            rng::Real(NEAREST_WALK_Z, FARTHEST_WALK_Z)};
}

// Asking has a side effect: a true answer restarts the countdown shared by all animals. Call it
// only when the interaction will really follow, or the turn is lost.
bool World::AnimalsCanInteract() {
    if (instance->animalInteractionCountdown > 0) return false;
    instance->animalInteractionCountdown = instance->timeBetweenAnimalInteraction;
    return true;
}

void World::SetBabyCollidersActive(bool value) {
    for (const auto& baby : instance->babyAnimals) {
        if (auto* collider = baby->Owner().GetInChildren<CircleCollider2D>()) collider->SetEnabled(value);
    }
}

void World::ActivateMilkBottleUI() {
    if (newbornsHatched.empty()) {
        uiMilkBottle->Hide();
    } else {
        uiMilkBottle->ShowWithDelay();
    }
}

BaseAnimalBehaviour* World::FindAnimalByID(int id) const {
    for (const auto& animal : animals) {
        if (animal && animal->animalData.id == id) return animal.Get();
    }
    return nullptr;
}

// Without a World the answer comes from the save. Otherwise babies are searched before adults, and
// Null means that neither list holds the kind.
AnimalLifeTypes World::GetAnimalLifeType(UnicornTypes kind) {
    if (!instance) return SavedLifeType(kind);
    if (const auto* baby = FirstOfKind(instance->babyAnimals, kind)) return baby->animalData.lifeType;
    if (const auto* adult = FirstOfKind(instance->animals, kind)) return adult->animalData.lifeType;
    return AnimalLifeTypes::Null;
}

bool World::AnimalExists(UnicornTypes kind) const {
    return FirstOfKind(animals, kind) || FirstOfKind(babyAnimals, kind);
}

// Being in `animals` is not enough, since LoadAdult also lists creatures whose data gives another
// life stage.
bool World::IsSkinActive(UnicornTypes kind) const {
    const auto* adult = FirstOfKind(animals, kind);
    return adult && adult->animalData.lifeType == AnimalLifeTypes::Adult;
}

// Keeps x and z with two decimals, so -3.256 is stored as -3.26. The height is not saved.
void World::SavePosition(std::string_view key, Vec3 pos) {
    SavedData::SetString(keys::PositionX(key), fmt::format("{:.2f}", pos.x));
    SavedData::SetString(keys::PositionZ(key), fmt::format("{:.2f}", pos.z));
}

// The height comes back as 0, and the clamp pulls a damaged x of 80 back to 58.
Vec3 World::GetPosition(std::string_view key) {
    return WithinHome({SavedData::GetDouble(keys::PositionX(key)), 0, SavedData::GetDouble(keys::PositionZ(key))});
}
