#pragma once

#include "creatures/animal_data.h"
#include "engine/core/curve.h"
#include "engine/scene/per_run.h"
#include "engine/scene/template.h"
#include "world/gifts/gift_data.h"
#include "world/popups/popups.h"
#include "world/scenes.h"
#include "world/trash/trash_data.h"

class BaseAnimalBehaviour;
class BaseBabyBehaviour;
class Camera;
class CameraMovement;
class CoinsBar;
class Curtain;
class DemaskingMachine;
class GamesManager;
class InputField;
class ItemBehaviour;
class ItemMilkBottle;
class Machine;
class Painting;
class PopupController;
class PopupMatchingScheme;
class QuovTouch;
class ShopController;
class Toggle;
class ToyBall;
class Trophies;
enum class GamesList;

/// An egg to be laid.
struct SpawnData {
    UnicornTypes animalType = UnicornTypes::None;
    /// None means the room's template for that kind.
    std::shared_ptr<Template> prefab{};
};

/// Between those x, nothing is placed farther back than `maxZ`.
struct SpawnClampPositionZ {
    static void Describe(Type<SpawnClampPositionZ>& type);

    std::string Name;
    Vec2 minMaxX{0};
    float maxZ = 0;
};

/// The controller of the scene "Game": the title menu, the fades, and the room with all that lives in it. Nothing of
/// the room outlives the scene; it is rebuilt from the saved data on every entry. The first group below is in
/// world.cpp, and each of the others in `world_<group>.cpp`.
class World : public Component {
public:
    /// Empty in the mini-games.
    static inline Ref<World> instance;
    static inline Ref<Node> uiContainer;
    static inline Ref<CoinsBar> coinsBar;

    // These outlive the scene.

    /// The room is shown rather than the title menu, so a mini-game that loads this scene comes straight back to it.
    static inline PerRun<bool> inGame = false;
    /// Play was pressed, and the fade into the room is running.
    static inline PerRun<bool> gameStarted = false;
    /// From a new player's first press of play until the first mini-game.
    static inline PerRun<bool> tutorialMode = false;
    /// The picture that the colouring book has just finished, or -1.
    static inline PerRun<int> newPainting = -1;
    /// The number of the kind that has just been given a hat, or -1.
    static inline PerRun<int> recipientAnimal = -1;
    static constexpr int toyCount = 19;

    static void Describe(Type<World>& type);

    /// Everything that is spawned in the room goes below it.
    Ref<Node> gameParent;
    Ref<Camera> gameCamera;
    Ref<CameraMovement> camMovement;
    LayerMask groundMask;
    /// The first shapes the pulse of a drop target.
    std::vector<Curve> animationCurves;
    std::shared_ptr<Template> prefabStarExplode;
    std::shared_ptr<Template> prefabFXStars;
    std::shared_ptr<Template> poofFX;
    std::shared_ptr<Template> toyInteractFX;

    Ref<ToyBall> ball;
    /// Empty until its gift has been opened.
    Ref<Machine> machine;
    Ref<DemaskingMachine> demaskingMachine;
    Ref<Node> draggingObject;
    bool isDraggingObject = false;

    // Menus

    void StartGame();
    void StartGameSave() { gameStarted = true; }
    void Back();
    void PlayJumperV2();
    void PlayDrawing();
    void PlayBasketball();
    void PlayPostcard();
    void ToggleMusic();
    void ToggleSFX();
    void PrivacyPolicy();
    void Youtube();

    void GamesOpen();
    void GamesClose();
    void Shop();
    void ShopClose();
    /// A panel opens: the care items go home and the badges hide.
    void DeactivateNoDecorateGroup();
    /// A panel has closed: the badges may come back.
    void ActivateNoDecorateGroup();
    void CheckForItemsToBuy();
    /// While a popup, the shop or the games list is open, the room takes no touches.
    bool IsCovered() const { return popupActive || uiShop->IsActive() || uiGamesList->IsActive(); }

    /// `customCoins` is what a `BonusCoins` popup pays; -1 leaves it its own amount.
    Node& CreatePopup(Popups popup, BaseBabyBehaviour* abb = nullptr, Machine* forMachine = nullptr,
                      int customCoins = -1);
    // These two open nothing while theirs is open.
    void OpenWatchAdGetCoinsPopUp();
    void OpenWatchAdToSpeedUpPopUp(BaseBabyBehaviour& egg);

    bool popupActive = false;
    Ref<PopupController> watchAdGetCoinsPopup;
    Ref<PopupController> watchAdToSpeedupPopup;
    Ref<Node> canvas;
    /// The games button.
    Ref<Node> uiGames;
    Ref<ItemBehaviour> uiFoodBox;
    Ref<ItemMilkBottle> uiMilkBottle;
    Ref<ShopController> shopController;
    Ref<GamesManager> gamesManager;
    Ref<PopupMatchingScheme> machineSchemePopup;

    // Creatures

    /// Lays an egg under the next free id, and brings the camera to it.
    void SpawnBaby(const SpawnData& spawnData);
    /// -1 asks for the first place that is free; 0 when there is none.
    float GetEggXPos(int index) const;
    /// A `forced` adult is one from the saved data, and reads the rest of itself from there.
    BaseAnimalBehaviour& LoadAdult(Vec3 position, Quat rotation, Node* parent, const AnimalData& data, bool forced);
    static void AddNewAnimal(BaseAnimalBehaviour& animal);
    /// Offers a dropped adult to the pod, toy or bed under the finger.
    static void OnAnimalRelease(BaseAnimalBehaviour& animal, const QuovTouch& touch);
    /// As (x, z).
    static Vec2 NewDestinationForAnimal(const BaseAnimalBehaviour& animal);
    /// True at most once in `timeBetweenAnimalInteraction`.
    static bool AnimalsCanInteract();
    static void SetBabyCollidersActive(bool value);
    /// Shows the bottle exactly while there is a newborn.
    void ActivateMilkBottleUI();

    BaseAnimalBehaviour* FindAnimalByID(int id) const;
    /// An egg or newborn counts before an adult of its kind. With no room, the saved data answers.
    static AnimalLifeTypes GetAnimalLifeType(UnicornTypes kind);
    /// At any stage of life.
    bool AnimalExists(UnicornTypes kind) const;
    /// Whether the room has a full-grown adult of that kind.
    bool IsSkinActive(UnicornTypes kind) const;

    /// Keeps x and z, to two decimals.
    static void SavePosition(std::string_view key, Vec3 pos);
    /// With y 0.
    static Vec3 GetPosition(std::string_view key);

    /// The adults, in order of arrival. Creatures take themselves off these lists when they go.
    std::vector<Ref<BaseAnimalBehaviour>> animals;
    /// Eggs and newborns: all that exist, those that have started, and those that have hatched.
    std::vector<Ref<BaseBabyBehaviour>> babyAnimals;
    std::vector<Ref<BaseBabyBehaviour>> newborns;
    std::vector<Ref<BaseBabyBehaviour>> newbornsHatched;
    /// The next free id.
    int animalId = 0;
    /// By kind: the id of a creature that was given none.
    std::vector<int> animalIds;
    /// By id.
    std::vector<float> timersEggHatch;

    // Geometry. x runs along the room and z into it; the floor rises towards the back.

    static constexpr float FLOOR_SLOPE = 2.7475f;
    static constexpr float GetYFromZ(float z) { return z / FLOOR_SLOPE; }
    static constexpr float GetZFromY(float y) { return y * FLOOR_SLOPE; }
    static Vec3 OnFloor(float x, float z) { return {x, GetYFromZ(z), z}; }
    /// An arc that is `height` above the straight line halfway.
    static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t) {
        return Lerp(start, end, t) + Vec3(0, ParabolaHelper(t, height), 0);
    }
    static constexpr float ParabolaHelper(float x, float height) { return 4 * height * x * (1 - x); }

    /// How far what is shown reaches to the left and to the right of 0, in whole units.
    Vec2 GetRoomWidth() const;
    /// Moves the walls, in or out, to fit what is shown.
    void ExtendRoom();
    /// The same, and far enough for something at that x.
    void ExtendRoomWidth(float x);
    Vec3 ApplyPosRestrictions(Vec3 pos) const;
    void AdjustAnimalPosBasedOnRoomBoundaries();

    /// By its x alone; with a margin, at least that far inside the view's edges.
    static bool ObjectIsInCameraView(const Node& object, float margin = 0);
    /// The node of the nearest 2D collider at that point, or null. It looks past adults, so that one who is passing
    /// by does not spoil a drop.
    static Node* GetCollisionObject(Vec3 pos);
    /// The nearest of any kind in a box the size of an interface node's scale, where that node is on the screen.
    static Node* GetOverlapBoxObj(const Node& object);

    /// Distances from x 0.
    float roomWidthLeft = 20;
    float roomWidthRight = 20;
    Ref<Node> leftWall;
    Ref<Node> rightWall;

    // Trash

    /// Any but the coin.
    int RandomTrashType() const;
    /// Saves a piece that pays one coin, and shows it after the delay.
    Node& CreateTrash(int type, Vec3 pos, float delay = 0);
    Node& CreateCoinInstance(Vec3 pos) { return CreateTrash(TrashData::COIN, pos); }
    /// Strikes a piece off the saved list.
    void ForgetTrash(const Node& piece);
    void SaveTrash() { listTrash.Save(); }

    TrashList listTrash;

    // Gifts

    /// The type decides its place, unless a gift that is a reward for something is given that thing's place (a
    /// decoration's gift always stands before it). `coinAmount` -1 means the type's own amount. The camera brings a
    /// new gift clear of the screen's edges, where the scrolling arrows are.
    void CreateGift(GiftboxType type, int coinAmount = -1, std::optional<Vec3> rewardFor = std::nullopt);
    /// Strikes a gift off the saved list.
    void ForgetGift(const Node& box);
    void SaveGifts() { listGifts.Save(); }
    void InitClothesRackGift();
    void PlaceMatchingMachine(Vec3 pos);
    void UnlockAllToys();

    GiftList listGifts;

    // Developer

    void DebugExit();
    void DebugCheckPass();
    void DebugMode(bool value);
    /// Forgets all progress and the paintings.
    void ClearData();

private:
    static constexpr Quat UPRIGHT{1, 0, 0, 0};
    /// Where the matching machine stands, and its gift before it.
    static constexpr Vec3 STAGE{-7, 1.5f, 4.12125f};

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

    void ApplyChannelLook();
    void StampTime();
    void PulsePlayButton();
    void TryUnlockMatchingMachine();
    void StepState();
    void GameStopped();

    Ref<Node> _uiContainer;
    Ref<CoinsBar> _coinsBar;
    Ref<Node> uiMenu;
    Ref<Node> uiGame;
    Ref<Node> transformPlayButton;
    Ref<Node> logo;
    Ref<Node> LogoHUAWEI;
    Ref<Node> HealthNotice;
    Ref<Curtain> imgFade;
    bool goBack = false;
    std::optional<Scenes> playScene;
    float saveTimeTimer = 1;
    bool matchingMachineUnlocked = false;

    // Menus
    void RestoreToggles();
    void PlayGame(GamesList game, Scenes scene);

    Ref<Node> uiShop;
    Ref<Node> uiGamesList;
    /// Optional.
    Ref<Node> moreGameButton;
    Ref<PopupController> privacyPolicy;
    Ref<Toggle> toggleMusic;
    Ref<Toggle> toggleSFX;
    /// By `Popups`.
    std::vector<std::shared_ptr<Template>> prefabsPopup;

    // Restore
    void GameStarted();
    void InitializeTrophies();
    void LoadData();
    void LoadAllAnimals();
    void TryLoadSingleUnicorn(UnicornTypes kind);
    static AnimalLifeTypes SavedLifeType(UnicornTypes kind);
    Vec3 GetPositionOfAnimalByType(UnicornTypes kind, bool isAdult) const;
    void LoadBaby(AnimalData data, Vec3 position);
    void InitializePaintings();
    /// Brings the camera to something new, with stars and a fanfare.
    void Present(Vec3 pos);
    /// Whole seconds since 1970.
    static int64_t GetTime();

    Ref<Trophies> trophies;
    /// By picture index.
    std::vector<Ref<Painting>> paintings;

    // Creatures
    void TryStartTutorial();
    const std::shared_ptr<Template>& AdultTemplate(UnicornTypes kind) const;
    const std::shared_ptr<Template>& BabyTemplate(UnicornTypes kind) const;
    bool OfferToMachines(BaseAnimalBehaviour& animal, const Node& hit);

    std::shared_ptr<Template> prefabSmallUnicorn;
    std::shared_ptr<Template> prefabTallUnicorn;
    std::shared_ptr<Template> prefabFlyingUnicorn;
    std::shared_ptr<Template> prefabSmallUnicornBaby;
    std::shared_ptr<Template> prefabTallUnicornBaby;
    std::shared_ptr<Template> prefabFlyingUnicornBaby;
    std::vector<float> eggPositions;
    float timeBetweenAnimalInteraction = 10;
    float animalInteractionCountdown = 0;

    // Geometry
    void PlaceWalls();
    /// Keeps a place from a damaged save within the drawn home.
    static Vec3 WithinHome(Vec3 pos);

    std::vector<SpawnClampPositionZ> spawnRestrictions;

    // Trash
    void RestoreTrash();
    void AddOfflineTrash();
    /// Moves a place on the floor out from behind the toys, and from under the buttons at the room's ends.
    Vec3 WithinReach(Vec3 pos) const;
    Node& ShowTrash(TrashData& record, Vec3 pos);

    /// By trash type.
    std::vector<std::shared_ptr<Template>> prefabsTrash;

    // Gifts
    void RestoreGifts();
    void TryCreateCoinRewardGift();
    void CheckIfGiftExists();
    void ShowGift(GiftData& record, Vec3 pos);

    std::shared_ptr<Template> prefabGiftCoins;
    std::shared_ptr<Template> prefabMatchingMachine;
    /// No restored gift stands higher on the floor than this.
    float maxGiftY = 1.5f;

    // Developer
    void SetUpDeveloperTools();
    void SpawnNextCreature();
    void DeleteDataAndQuit();
    void AddDeveloperCoins();
    void ToggleUI();
    Routine HideDevOptions();

    /// Holds the others, and is removed from a release build.
    Ref<Node> developerTools;
    Ref<InputField> debugPass;
    Ref<Node> debugObj;
    Ref<Node> devMenu;
    float devOptionsTime = 10;
    int animalCounter = 0;
};
