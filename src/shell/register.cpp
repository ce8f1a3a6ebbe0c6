#include "shell/register.h"

#include "shell/channel/channel_control.h"
#include "shell/channel/contact_us.h"
#include "shell/channel/yuvex_health_notice.h"
#include "shell/localized_text.h"
#include "shell/qv_application.h"
#include "shell/qv_sound_2d.h"
#include "shell/services/image_downloader.h"
#include "shell/services/routine_runner.h"

void RegisterShell() {
    RegisterComponents<LocalizedText, QVApplication, QVSound2D>();
    RegisterComponents<ChannelControl, ContactUs, YuvexHealthNotice>();
    RegisterComponents<ImageDownloader, YUVEX::RoutineRunner>();
}
