#pragma once

#include "engine/scene/component.h"

/// For a developer to put on a node: fetches one file slowly from the setting `DownloadTestServer`, and logs it all.
class WebRequestDownloadTest : public Component {
private:
    void OnCreate() override { StartRoutine(Fetch()); }
    static Routine Fetch();
};
