/*
 * Sets up the one application object and receives the host's messages, which it passes to QVUtils
 * or fires as events.
 */
#include "shell/qv_application.h"

#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "shell/native/qv_utils.h"
#include "shell/qv_sound_2d.h"

namespace {

constexpr int FRAME_RATE = 60;

}  // namespace

void QVApplication::Describe(Type<QVApplication>& type) {
    // These names are what a message is matched against, so they must stay equal to those the host
    // sends.
    type.Action("Native_Callback", &QVApplication::Native_Callback)
        .Action("ApplicationDidEnterBackground", &QVApplication::ApplicationDidEnterBackground)
        .Action("ApplicationWillEnterForeground", &QVApplication::ApplicationWillEnterForeground);
}

void QVApplication::Native_Callback(const std::string& param) {
    QVUtils::Native_Callback(param);
}

void QVApplication::OnCreate() {
    Owner().name = NativeAction::RECEIVER_NAME;
    SuperOnAwake();
}

void QVApplication::SuperOnAwake() {
    // A second object destroys itself and returns before it can replace s_instance or add another
    // sound component.
    if (s_instance) {
        logs::Error("ZQLibrary: There can be only one instance for QVApplication. This gameObject would be destroyed");
        Owner().Destroy();
        return;
    }
    frame::SetTargetRate(FRAME_RATE);
    s_instance = this;
    Owner().Add<QVSound2D>();
    Owner().KeepAcrossScenes();
}

void QVApplication::WhenBack(Object& listener, std::function<void()> back) {
    if (const Ref<QVApplication> application = AppInstance()) {
        // Removing first keeps one entry per listener, so asking twice does not call back twice.
        // Before an application exists, the request is dropped.
        application->onApplicationWillEnterForeground.Remove(listener);
        application->onApplicationWillEnterForeground.Add(listener, std::move(back));
    }
}
