#pragma once

#include <optional>
#include <string>

#include "foundation/settings/system_language.h"
#include "host/native_action.h"

namespace YUVEX {

/// What the distribution channel allows, asked of the host each time. Anything but exactly "Y" is no.
class QVChannelUtils : NativeAction {
public:
    static std::optional<std::string> CallAction_RetStr(int actiontype, std::string_view param = "");
    /// A yes-or-no question never carries a parameter.
    static bool CallAction_RetBool(int actiontype);

    static bool IsAllowStore() { return CallAction_RetBool(CHANNEL_ALLOW_STORE); }
    static bool IsOpenStoreOnNetWorkError() { return CallAction_RetBool(CHANNEL_OPEN_STORE_ON_NETWORK_ERROR); }
    static bool IsAllowInfo() { return CallAction_RetBool(CHANNEL_ALLOW_INFO); }
    static bool IsAllowLikeUs() { return CallAction_RetBool(CHANNEL_ALLOW_LIKE_US); }
    static bool IsAllowContactUs() { return CallAction_RetBool(CHANNEL_ALLOW_CONTACT_US); }
    static bool IsAllowRateUs() { return CallAction_RetBool(CHANNEL_ALLOW_RATE_US); }
    static bool IsItemSwitchRedeemCode() { return CallAction_RetBool(CHANNEL_REDEEM_CODE); }
    static bool IsAllowReadBtn() { return CallAction_RetBool(CHANNEL_ALLOW_READ_BUTTON); }
    static bool IsAllowForParent() { return CallAction_RetBool(CHANNEL_ALLOW_FOR_PARENT); }
    static bool IsAllItemCanGetFreeUnlock() { return CallAction_RetBool(CHANNEL_VIDEO_UNLOCKS_ALL_ITEMS); }
    static bool IsEnableGetFreeUnlockGame() { return CallAction_RetBool(CHANNEL_VIDEO_UNLOCKS_GAMES); }
    static bool IsNotchScreen() { return CallAction_RetBool(CHANNEL_IS_NOTCH_SCREEN); }
    /// Whether free items are on offer even without a video. Never on a channel that has a store.
    static bool IsForceGetFreeItem() { return !IsAllowStore() && CallAction_RetBool(CHANNEL_FORCE_FREE_ITEM); }

    /// The promotion client's answer; the host is not asked.
    static bool IsAllowMoreGame();
    static int GetNotchWidth();
    /// Chinese or English: the channel's choice, or else the device's.
    static SystemLanguage GetLanguageByChannel();
};

}  // namespace YUVEX
