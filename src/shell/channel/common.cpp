/*
 * One ground is enough: a ready video, free items forced while the network is up, or one of two
 * channel names.
 */
#include "shell/channel/common.h"

#include "shell/native/qv_channel_utils.h"
#include "shell/native/qv_utils.h"

bool Common::IsGetFreeRewardVideoReady() {
    return QVUtils::IsGetFreeRewardVideoReady(false, "") ||
           (YUVEX::QVChannelUtils::IsForceGetFreeItem() && QVUtils::IsNetworkAvailable()) ||
           QVUtils::GetChannelName() == "HUAWEI" || QVUtils::GetChannelName() == "HUAWEI_GAME";
}
