#include "shell/launch/application_scene.h"

#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/core/prefs.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "shell/launch/launch_scene_script.h"
#include "shell/native/qv_utils.h"
#include "shell/qv_sound_2d.h"
#include "world/save/keys.h"

namespace {

struct ProgressStep {
    float progress;
    float restSeconds;
};

constexpr ProgressStep PROGRESS_STEPS[] = {{0.01f, 0.1f}, {0.1f, 0.2f}, {0.2f, 0.75f}, {0.75f, 1}, {0.9f, 0.5f}};

template <class T>
void RemoveFirst(Node& node) {
    if (T* component = node.Get<T>()) component->Destroy();
}

}  // namespace

void ApplicationScene::Describe(Type<ApplicationScene>& type) {
    type.Base<QVApplication>().Field("titleSound", &ApplicationScene::titleSound);
}

void ApplicationScene::SuperOnAwake() {
    QVApplication::SuperOnAwake();
    // A second one is on its way out: greeting the host again would also spend the first run's flag.
    if (AppInstance() != this) return;
    input::SetMultiTouch(false);
    Initialize();
    // The sound toggle is only applied by the title menu, and a parent who has switched it off expects a quiet start.
    if (prefs::GetInt(keys::pref::SFX, 1) != 0) QVSound2D::PlayEffect(titleSound);
    StartRoutine(InitPress());
}

void ApplicationScene::Initialize() {
    QVUtils::Start();
    QVUtils::SetYuvexNativeAndroidVersion(QVUtils::BRIDGE_VERSION);
    const bool hasLaunched = prefs::GetInt(keys::pref::FIRST_LAUNCHED) == 1;
    prefs::SetInt(hasLaunched ? keys::pref::SECOND_LAUNCHED : keys::pref::FIRST_LAUNCHED, 1);
    QVUtils::CallAction_Void(QVUtils::ACTION_VOID_GAME_INIT_COMPLETE);
}

Routine ApplicationScene::InitPress() {
    const double earliestEnd = frame::Time() + SPLASH_WAIT_TIME;
    const Node* canvas = scenes::FindByName("Canvas");
    const Ref<LaunchSceneScript> screen = canvas ? canvas->Get<LaunchSceneScript>() : nullptr;
    if (!screen) {
        logs::Error("The application object needs an active \"Canvas\" with the launch screen");
        co_return;
    }
    for (const ProgressStep& step : PROGRESS_STEPS) {
        screen->ProgressTo(step.progress);
        co_await Seconds(step.restSeconds);
    }
    screen->ProgressTo(1);
    if (frame::Time() < earliestEnd) co_await Seconds(static_cast<float>(earliestEnd - frame::Time()));
    LoadFirstScene();
}

void ApplicationScene::LoadFirstScene() {
    // The room brings its own sound. The effects' sources stay, so that the title sound rings out.
    RemoveFirst<QVSound2D>(Owner());
    RemoveFirst<AudioSource>(Owner());
    RemoveFirst<AudioListener>(Owner());
    scenes::Load(FIRST_SCENE_NAME);
}
