#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

enum class MoreGameEvent { Show, Close, Selected };

/// The one application object. It lasts for the run under the name that the host sends its messages to.
class QVApplication : public Component {
public:
    static void Describe(Type<QVApplication>& type);
    /// Empty until the launch screen is up.
    static Ref<QVApplication> AppInstance() { return s_instance; }
    /// Calls `back` each time the game comes back to the foreground, for as long as `listener` lives, in place of what
    /// `listener` asked for before.
    static void WhenBack(Object& listener, std::function<void()> back);

    // The host's messages
    void Native_Callback(const std::string& param);
    virtual void ApplicationDidEnterBackground() { onApplicationDidEnterBackground.Fire(); }
    virtual void ApplicationWillEnterForeground() { onApplicationWillEnterForeground.Fire(); }
    virtual void OnMoreGameEvent(MoreGameEvent e) { onMoreGameEventCallback.Fire(e); }

    Event<> onApplicationDidEnterBackground;
    Event<> onApplicationWillEnterForeground;
    Event<MoreGameEvent> onMoreGameEventCallback;

protected:
    virtual void SuperOnAwake();
    virtual void SuperOnStart() { OnApplicationStart(); }
    virtual void OnApplicationStart() {}

private:
    void OnCreate() final;
    void OnStart() final { SuperOnStart(); }

    static inline Ref<QVApplication> s_instance;
};
