/*
 * Makes the shell's component types known to the engine through one function, RegisterShell. The
 * function hands the types over in groups as template arguments and makes one further call for the
 * commands of Daddy. It keeps no state, takes nothing and answers nothing, so what it leaves
 * behind lies in the engine's own registries.
 */
#include "shell/register.h"

#include "shell/capture/zq_drawingboard.h"
#include "shell/channel/channel_control.h"
#include "shell/channel/contact_us.h"
#include "shell/channel/yuvex_health_notice.h"
#include "shell/debug/console_log_window.h"
#include "shell/debug/daddy.h"
#include "shell/intro/loader.h"
#include "shell/intro/loading_scene_script.h"
#include "shell/intro/progress_bar.h"
#include "shell/launch/application_scene.h"
#include "shell/launch/engine_game_launcher.h"
#include "shell/launch/launch_failure.h"
#include "shell/launch/launch_scene_script.h"
#include "shell/launch/static_splash.h"
#include "shell/layout/floating_image.h"
#include "shell/layout/safe_area_ui.h"
#include "shell/layout/sort_layer_helper_script.h"
#include "shell/localized_text.h"
#include "shell/qv_sound_2d.h"
#include "shell/rig/rig_attachment_change.h"
#include "shell/rig/rig_attachment_change2.h"
#include "shell/rig/rig_cloth_render.h"
#include "shell/services/image_downloader.h"
#include "shell/services/routine_runner.h"

void RegisterShell() {
    // A component type is named here as a template argument, so a new one needs both its header
    // among the includes and its name in one of these lists.
    RegisterComponents<LocalizedText, QVApplication, QVSound2D>();
    RegisterComponents<ApplicationScene, EngineGameLauncher, LaunchFailure, LaunchSceneScript>();
    RegisterComponents<ConsoleLogWindow, EngineToolBag::WhoIsYourDaddy::Daddy>();
    // The commands are not a component type, so they go through a registration function of their
    // own.
    EngineToolBag::WhoIsYourDaddy::DaddyCommands::Register();
    RegisterComponents<YUVEX::MODULE::SafeAreaUI, YUVEX::MODULE::SortLayerHelperScript>();
    RegisterComponents<YUVEX::MODULE::FloatingImage, YUVEX::MODULE::FocusInputFields>();
    RegisterComponents<Loader, LoadingSceneScript, ProgressBar, YUVEX::StaticSplash>();
    RegisterComponents<ChannelControl, ContactUs, YuvexHealthNotice>();
    RegisterComponents<ImageDownloader, YUVEX::RoutineRunner>();
    RegisterComponents<ZQDrawingboard>();
    RegisterComponents<RigAttachmentChange, RigAttachmentChange2, RigClothRender>();
}
