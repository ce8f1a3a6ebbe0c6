#include "shell/launch/engine_game_launcher.h"

#include "engine/assets/assets.h"
#include "engine/core/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/settings/setting_reader.h"
#include "promotion/promote_manager.h"
#include "resources/background/background_res_manager.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/resources_manager.h"
#include "shell/debug/remote_console.h"
#include "shell/qv_application.h"
#include "world/save/keys.h"

namespace {

constexpr const char* ROOT_TEMPLATE = "Prefabs/_ZQLibraryEngine_";
constexpr const char* LAUNCH_TEMPLATE = "Prefabs/GameLaunch.prefab";
constexpr const char* FAILURE_TEMPLATE = "shell/launch_failure";
constexpr int CONSOLE_PORT = 55055;

using Position = RuntimeDebug::CommandPosEnum;
/// Far corners in turn, which no child taps by chance.
constexpr Position DEFAULT_LOG_TAPS[] = {Position::LeftTop, Position::RightBottom, Position::LeftBottom,
                                         Position::RightTop, Position::LeftBottom};

void LoadFromBundleStore() {
    SettingReader::AssetObject()->IsNeedHotFix = true;
    SceneResourcesManager::LoadPattern = std::make_shared<AssetBundleLoadPattern>();
    ResourcesManager::LoadPattern = std::make_shared<AssetBundleLoadPattern>();
}

void ReportFailure() {
    logs::Error("Cannot launch: the pack has no {}", LAUNCH_TEMPLATE);
    // The store's copy may be the damaged one, so the next start makes it afresh.
    prefs::SetInt(keys::pref::PackCopyFinished(AssetBundleManager::Instance()->GamePackName), 0);
    Instantiate(assets::Load<Template>(FAILURE_TEMPLATE));
}

void ApplyLogSetting() {
    const bool isEnabled = SettingReader::AssetObject()->IsLogEnabled;
    // An error, so that whoever makes a release cannot overlook it.
    logs::Write(LogLevel::Error, isEnabled ? "SettingAsset中日志已开启，上线包请关闭！！"
                                           : "SettingAsset中日志已关闭，需要调试请打开！！");
    logs::SetEnabled(isEnabled);
    // The promotion client's lines then follow the engine log's switch.
    MoreGame::PromoteManager::isPromoteLogEnabled = true;
}

void SwitchConsole(bool isEnabled) {
    logs::SetEnabled(isEnabled);
    if (isEnabled) {
        remote_console::Start(CONSOLE_PORT, true);
    } else {
        remote_console::Stop();
    }
}

void ArmHiddenSwitches() {
    if (SettingAsset* settings = SettingReader::AssetObject(); settings->CommandPostions.empty()) {
        settings->CommandPostions.assign(std::begin(DEFAULT_LOG_TAPS), std::end(DEFAULT_LOG_TAPS));
    }
    // Read again: a build's settings file may name an empty sequence, and so leave a switch out.
    const SettingAsset& settings = *SettingReader::AssetObject();
    if (!settings.CommandPostions.empty()) {
        RuntimeDebug::CreateRuntimeCommand("LogSwitcher", settings.CommandPostions, logs::SetEnabled);
    }
    if (!settings.ConsolePositions.empty()) {
        RuntimeDebug::CreateRuntimeCommand("ConsoleServerSwitcher", settings.ConsolePositions, SwitchConsole);
    }
}

}  // namespace

void EngineGameLauncher::OnStart() {
    StartRoutine(Launch());
}

Routine EngineGameLauncher::Launch() {
    // The root is made inactive, because its application object needs the launch screen from its first moment.
    const Ref<Node> root =
        scenes::Find<QVApplication>() ? nullptr : &Instantiate(assets::Load<Template>(ROOT_TEMPLATE));
    LoadFromBundleStore();
    while (!AssetBundleManager::Instance()->WaitForLaunch()) co_await NextFrame();
    co_await YUVEX::BackgroundResManager::CheckTaskFinished();

    const auto launchScreen = ResourcesManager::LoadMainAppResource<Template>(LAUNCH_TEMPLATE);
    if (!launchScreen) {
        ReportFailure();
        co_return;
    }
    Instantiate(launchScreen);
    if (root) root->SetActive(true);
    ApplyLogSetting();
    ArmHiddenSwitches();
}
