#pragma once

#include "host/host.h"
#include "host/native_action.h"

namespace YUVEX {

/// Requests to the host's ad service. None is answered or logged.
class QVAdUtils : NativeAction {
public:
    static void CallAction_Void(int actiontype, std::string_view param) { host::Call(actiontype, param); }

    /// Asks for an interstitial at that placement.
    static void ShowChartboost(int level) { CallAction_Void(AD_SHOW_INTERSTITIAL, std::to_string(level)); }
    static void SetAdSwitch(std::string_view switchTag) { CallAction_Void(AD_SET_SWITCH, switchTag); }
};

}  // namespace YUVEX
