/*
 * Forwards numbered actions to a platform's host through a table of function pointers. Android,
 * IOS and H5 each return one constant table, made on first use, and the three calling methods
 * check its reachable flag before they touch a pointer.
 */
#include "shell/native/host_functions.h"

#include "host/entry_points.h"
#include "shell/native/zq_engine_helper.h"

using ZQNative::Core::ZQEngineHelper;

namespace {

/// An Android build reaches the Android host alone.
#if defined(__ANDROID__)
constexpr bool REACHES_OTHER_HOSTS = false;
#else
constexpr bool REACHES_OTHER_HOSTS = true;
#endif

constexpr const char* UNREACHABLE_ANSWER = "unknown";

}  // namespace

void HostFunctions::Void(int action, std::string_view param) const {
    // The copy adds the closing zero that a string_view need not have, and it lives until the call
    // returns.
    if (reachable) callVoid(action, std::string(param).c_str());
}

void HostFunctions::VoidCallback(int action, int callbackTag, std::string_view param) const {
    if (reachable) callVoidCallback(action, callbackTag, std::string(param).c_str());
}

std::optional<std::string> HostFunctions::Retstr(int action, std::string_view param) const {
    if (!reachable) return UNREACHABLE_ANSWER;
    char* answer = callRetstr(action, std::string(param).c_str());
    if (!answer) return std::nullopt;
    // The text must be copied out before the host's buffer is released; a null answer has returned
    // already and is not released.
    std::string text = ZQEngineHelper::AnsiToStr(answer);
    ZQEngineHelper::ReleaseAnsi(answer);
    return text;
}

const HostFunctions& HostFunctions::Android() {
    // The flag is left out here, so it keeps its default of true in every build.
    static const HostFunctions functions{android_callaction_void, android_callaction_void_callback,
                                         android_callaction_retstring};
    return functions;
}

const HostFunctions& HostFunctions::IOS() {
    static const HostFunctions functions{ios_callaction_void, ios_callaction_void_callback, ios_callaction_retstr,
                                         REACHES_OTHER_HOSTS};
    return functions;
}

const HostFunctions& HostFunctions::H5() {
    static const HostFunctions functions{h5_callaction_void, h5_callaction_void_callback, h5_callaction_retstr,
                                         REACHES_OTHER_HOSTS};
    return functions;
}
