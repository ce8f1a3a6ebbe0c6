/*
 * Offers one named action, which plays the click sound and then loads the scene whose name it is
 * given.
 */
#include "minigames/prototypes/menu_scene_manager.h"

#include "engine/scene/scenes.h"
#include "world/audio/sound_controller.h"

void MenuSceneManager::Describe(Type<MenuSceneManager>& type) {
    type.Action("LoadScene", &MenuSceneManager::LoadScene);
}

void MenuSceneManager::LoadScene(const std::string& name) {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    scenes::Load(name);
}
