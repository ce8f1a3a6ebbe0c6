#pragma once

#include "engine/ui/ui_image.h"
#include "host/screens/host_screen.h"

/// What plays in place of a rewarded video: a short scene of our own, accepted when its countdown ends.
class HostInterlude : public HostScreen {
public:
    static void Describe(Type<HostInterlude>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowTimeLeft();

    /// Its children take turns, one to an interlude.
    Ref<Node> acts;
    Ref<UiImage> dial;
    Ref<Text> countdown;
    float seconds = 5;

    float watched = 0;
    int shownCount = 0;
};
