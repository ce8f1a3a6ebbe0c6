/*
 * On one channel name, switches a panel on and four other nodes off again in each frame; on any
 * other name it leaves them all as they are.
 */
#include "shell/channel/channel_control.h"

#include "shell/native/qv_utils.h"

void ChannelControl::Describe(Type<ChannelControl>& type) {
    type.Field("panel", &ChannelControl::panel)
        .Field("logo_En", &ChannelControl::logo_En)
        .Field("logo_Zh", &ChannelControl::logo_Zh)
        .Field("healthNotice", &ChannelControl::healthNotice)
        .Field("text", &ChannelControl::text);
}

void ChannelControl::OnFrame() {
    if (QVUtils::GetChannelName() != "HUAWEI") return;
    panel->SetActive(true);
    for (const Ref<Node>& replaced : {logo_En, logo_Zh, healthNotice, text}) replaced->SetActive(false);
}
