/*
 * Carries requests from the game to the Android host and keeps the state that goes with them.
 * One-way requests, requests answered later and questions answered at once have one function each,
 * and the start-up and video methods build on these. Start-up flags go to the preferences, while
 * unlocked keys, the last video's key and the click throttle are held in memory.
 */
#include "shell/native/qv_utils.h"

#include <map>
#include <set>

#include "engine/core/logs.h"
#include "engine/core/prefs.h"
#include "engine/scene/per_run.h"
#include "shell/native/click_throttle.h"
#include "shell/native/host_functions.h"
#include "world/save/keys.h"

namespace {

PerRun<std::set<std::string>> unlockedKeys;
PerRun<std::string> lastVideoKey;
PerRun<ClickThrottle> clicks;

}  // namespace

void QVUtils::CallAction_Void(int actiontype, std::string_view param) {
    HostFunctions::Android().Void(actiontype, param);
    logs::Info("android_callaction_void: {}, param:{}", actiontype, param);
}

void QVUtils::CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                       OnActionCallbackDelegate callbackDelegate) {
    // Stored before the request goes out, so that an early answer already finds its delegate. A
    // null delegate replaces the earlier one too.
    last_callback_delegate = std::move(callbackDelegate);
    HostFunctions::Android().VoidCallback(actiontype, callbackTag, param);
}

std::optional<std::string> QVUtils::CallAction_Retstr(int actiontype, std::string_view param) {
    return HostFunctions::Android().Retstr(actiontype, param);
}

void QVUtils::Start() {
    RotateFirstRunFlags();
    SetYuvexNativeAndroidVersion(BRIDGE_VERSION);
}

void QVUtils::RotateFirstRunFlags() {
    // The first start only arms the flag, so that it holds for that whole run.
    const bool isFirstStart = prefs::GetInt(keys::pref::NEVER_STARTED, 1) == 1;
    // With nothing stored, the first start writes 0 to `NEVER_STARTED` and leaves `FIRST_RUN` at
    // its default of 1. The second start reads that 0 and writes 0 to `FIRST_RUN`, which ends the
    // first run.
    prefs::SetInt(isFirstStart ? keys::pref::NEVER_STARTED : keys::pref::FIRST_RUN, 0);
    prefs::Save();
}

void QVUtils::AcceptBridgeVersion(const std::optional<std::string>& answer) {
    // Another answer, or none, leaves the stored value alone, so an earlier acceptance stays.
    if (answer == ACTION_RESULT_YES) prefs::SetInt(keys::pref::BRIDGE_VERSION_ACCEPTED, 1);
}

void QVUtils::SetYuvexNativeAndroidVersion(int version) {
    AcceptBridgeVersion(CallAction_Retstr(ACTION_RETSTR_YUVEX_ANDROID_NATIVE_VERSION, std::to_string(version)));
}

bool QVUtils::IsUseNewAndroidAdRule() {
    return prefs::GetInt(keys::pref::BRIDGE_VERSION_ACCEPTED) == 1;
}

bool QVUtils::IsFirstRunAfterInstall() {
    return prefs::GetInt(keys::pref::FIRST_RUN, 1) == 1;
}

bool QVUtils::IsGetFreeRewardVideoReady(bool removeGetFreeByAdsRemoved, std::string_view getFreeLockKey) {
    // Readiness is answered with "1", not "Y". When the offer is removed, the host is not asked.
    return !removeGetFreeByAdsRemoved && CallAction_Retstr(ACTION_RETSTR_ADCOLONY_IS_READY, getFreeLockKey) == "1";
}

void QVUtils::PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked) {
    lastVideoKey = std::string(getFreeLockKey);
    // An unlock left by an earlier video is dropped before the new one starts, so that it cannot
    // pass for this one's reward.
    if (removeThisGetFreeUnlocked) SetGetFreeUnlocked(getFreeLockKey, false);
    CallAction_Void(ACTION_VOID_ADCOLONY_PLAY_VIDEO, getFreeLockKey);
}

bool QVUtils::IsGetFreeUnlocked(const std::string& getFreeLockKey) {
    return unlockedKeys->contains(getFreeLockKey);
}

void QVUtils::SetGetFreeUnlocked(const std::string& getFreeLockKey, bool value) {
    if (value) {
        unlockedKeys->insert(getFreeLockKey);
    } else {
        unlockedKeys->erase(getFreeLockKey);
    }
}

void QVUtils::ClearGetFreeUnlocked() {
    unlockedKeys->clear();
}

const std::string& QVUtils::GetLastRewardVideoLockKey() {
    return lastVideoKey;
}

bool QVUtils::CanClick(const std::string& key, float seconds) {
    return clicks->CanClick(key, seconds);
}
