/*
 * Registers the data and methods of SpawnClampPositionZ and World under string names: Field for
 * references and settings, Watch for running state, and Action for methods that can be triggered
 * by name. World's registrations are split by subject into scene, effects, creatures, interface
 * and developer tools. The strings stand apart from the C++ identifiers, so renaming a member
 * leaves its registered name as it was, while editing a string changes the name that others must
 * use.
 */
#include "creatures/care/item_milk_bottle.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "world/camera/camera_movement.h"
#include "world/coins/coins_bar.h"
#include "world/decor/painting.h"
#include "world/decor/trophies.h"
#include "world/economy/shop_controller.h"
#include "world/games/games_manager.h"
#include "world/machines/demasking_machine.h"
#include "world/machines/popup_matching_scheme.h"
#include "world/popups/popup_controller.h"
#include "world/widgets/curtain.h"
#include "world/world.h"

// One region of the floor with its own depth limit. ApplyPosRestrictions reads minMaxX as lowest
// and highest x, both included, and lowers z to maxZ for positions between them. If the two x
// values are swapped, the region matches nothing.
void SpawnClampPositionZ::Describe(Type<SpawnClampPositionZ>& type) {
    type.Field("Name", &SpawnClampPositionZ::Name)
        .Field("minMaxX", &SpawnClampPositionZ::minMaxX)
        .Field("maxZ", &SpawnClampPositionZ::maxZ);
}

void World::Describe(Type<World>& type) {
    // Everything else in the scene counts on `instance` from its own creation on.
    type.Order(-50);

    // ExtendRoom works directly on the two walls and on trophies, so these must be set before it
    // first runs. demaskingMachine may stay empty, for OfferToMachines tests it. The room widths
    // are watched rather than set, as ExtendRoom computes them anew from the room's contents.
    // inGame is read through a function that ignores its World argument, because the value has to
    // be dereferenced and does not hang on one object.
    type.Field("gameParent", &World::gameParent)
        .Field("gameCamera", &World::gameCamera)
        .Field("camMovement", &World::camMovement)
        .Field("groundMask", &World::groundMask)
        .Field("leftWall", &World::leftWall)
        .Field("rightWall", &World::rightWall)
        .Field("spawnRestrictions", &World::spawnRestrictions)
        .Field("trophies", &World::trophies)
        .Field("paintings", &World::paintings)
        .Field("demaskingMachine", &World::demaskingMachine)
        .Watch("roomWidthLeft", &World::roomWidthLeft)
        .Watch("roomWidthRight", &World::roomWidthRight)
        .Watch("inGame", [](const World&) { return *inGame; });

    // prefabGiftCoins is the box that ShowGift creates for gifts of each type, not for coins
    // alone. maxGiftY is the greatest height at which RestoreGifts leaves a gift; a higher one is
    // moved to the floor.
    type.Field("animationCurves", &World::animationCurves)
        .Field("prefabStarExplode", &World::prefabStarExplode)
        .Field("prefabFXStars", &World::prefabFXStars)
        .Field("poofFX", &World::poofFX)
        .Field("toyInteractFX", &World::toyInteractFX)
        .Field("prefabsTrash", &World::prefabsTrash)
        .Field("prefabGiftCoins", &World::prefabGiftCoins)
        .Field("prefabMatchingMachine", &World::prefabMatchingMachine)
        .Field("maxGiftY", &World::maxGiftY);

    // The six creature prefabs form pairs of adult and baby for each category, chosen by
    // AdultTemplate and BabyTemplate. The order of eggPositions matters, since GetEggXPos takes
    // the first free entry. timeBetweenAnimalInteraction is the value from which
    // AnimalsCanInteract restarts its countdown.
    type.Field("prefabSmallUnicorn", &World::prefabSmallUnicorn)
        .Field("prefabTallUnicorn", &World::prefabTallUnicorn)
        .Field("prefabFlyingUnicorn", &World::prefabFlyingUnicorn)
        .Field("prefabSmallUnicornBaby", &World::prefabSmallUnicornBaby)
        .Field("prefabTallUnicornBaby", &World::prefabTallUnicornBaby)
        .Field("prefabFlyingUnicornBaby", &World::prefabFlyingUnicornBaby)
        .Field("animalIds", &World::animalIds)
        .Field("timersEggHatch", &World::timersEggHatch)
        .Field("eggPositions", &World::eggPositions)
        .Field("timeBetweenAnimalInteraction", &World::timeBetweenAnimalInteraction);

    // Two names here differ from their members: _uiContainer is registered as uiContainer and
    // _coinsBar as coinsBar. prefabsPopup is indexed by the numeric value of Popups, so its
    // entries must follow the order of that enum; a swapped pair opens the wrong popup and a list
    // that is too short makes CreatePopup throw.
    type.Field("canvas", &World::canvas)
        .Field("uiContainer", &World::_uiContainer)
        .Field("coinsBar", &World::_coinsBar)
        .Field("imgFade", &World::imgFade)
        .Field("uiMenu", &World::uiMenu)
        .Field("transformPlayButton", &World::transformPlayButton)
        .Field("logo", &World::logo)
        .Field("LogoHUAWEI", &World::LogoHUAWEI)
        .Field("HealthNotice", &World::HealthNotice)
        .Field("toggleMusic", &World::toggleMusic)
        .Field("toggleSFX", &World::toggleSFX)
        .Field("privacyPolicy", &World::privacyPolicy)
        .Field("moreGameButton", &World::moreGameButton)
        .Field("uiGame", &World::uiGame)
        .Field("uiGames", &World::uiGames)
        .Field("uiGamesList", &World::uiGamesList)
        .Field("gamesManager", &World::gamesManager)
        .Field("uiShop", &World::uiShop)
        .Field("shopController", &World::shopController)
        .Field("machineSchemePopup", &World::machineSchemePopup)
        .Field("uiFoodBox", &World::uiFoodBox)
        .Field("uiMilkBottle", &World::uiMilkBottle)
        .Field("prefabsPopup", &World::prefabsPopup)
        .Watch("popupActive", &World::popupActive)
        .Action("StartGame", &World::StartGame)
        .Action("StartGameSave", &World::StartGameSave)
        .Action("Back", &World::Back)
        .Action("GamesOpen", &World::GamesOpen)
        .Action("GamesClose", &World::GamesClose)
        .Action("Shop", &World::Shop)
        .Action("ShopClose", &World::ShopClose)
        .Action("PlayJumperV2", &World::PlayJumperV2)
        .Action("PlayDrawing", &World::PlayDrawing)
        .Action("PlayBasketball", &World::PlayBasketball)
        .Action("PlayPostcard", &World::PlayPostcard)
        .Action("ToggleMusic", &World::ToggleMusic)
        .Action("ToggleSFX", &World::ToggleSFX)
        .Action("PrivacyPolicy", &World::PrivacyPolicy)
        .Action("Youtube", &World::Youtube)
        .Action("OpenWatchAdGetCoinsPopUp", &World::OpenWatchAdGetCoinsPopUp);

    // developerTools is destroyed by SetUpDeveloperTools outside development builds.
    // devOptionsTime is in seconds, the time for which HideDevOptions keeps devMenu out of sight.
    // That method is a coroutine, yet it is registered in the same way as the plain ones.
    type.Field("developerTools", &World::developerTools)
        .Field("debugPass", &World::debugPass)
        .Field("debugObj", &World::debugObj)
        .Field("devMenu", &World::devMenu)
        .Field("devOptionsTime", &World::devOptionsTime)
        .Action("DebugExit", &World::DebugExit)
        .Action("DebugCheckPass", &World::DebugCheckPass)
        .Action("ClearData", &World::ClearData)
        .Action("SpawnNextCreature", &World::SpawnNextCreature)
        .Action("DeleteDataAndQuit", &World::DeleteDataAndQuit)
        .Action("AddDeveloperCoins", &World::AddDeveloperCoins)
        .Action("ToggleUI", &World::ToggleUI)
        .Action("HideDevOptions", &World::HideDevOptions)
        .Action("UnlockAllToys", &World::UnlockAllToys);
}
