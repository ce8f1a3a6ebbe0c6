#pragma once

#include "host/host.h"
#include "shell/native/qv_utils.h"
#include "shell/qv_application.h"
#include "shell/register.h"
#include "support/engine_test.h"

/// An application object on the real package and host.
class ShellTest : public EngineTest {
protected:
    ShellTest() {
        RegisterShell();
        UsePackage("package");
        application = Node::Create("Application").Add<QVApplication>();
        host::Called().Add(*application, [this](int action, std::string_view param) {
            calls.push_back(fmt::format("{}:{}", action, param));
        });
    }

    /// "ACTION:PARAM" of each call to the host since this was last asked.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    Ref<QVApplication> application;

private:
    std::vector<std::string> calls;
};
