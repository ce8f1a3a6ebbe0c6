#pragma once

#include "engine/rig/rig.h"
#include "support/engine_test.h"

/// The rig of tests/content/rigs/test/puppet.yaml, drawn at the world's origin.
class Puppet : public EngineTest {
protected:
    Puppet() {
        UsePackage("test-package");
        rig = Make(R"({"components": {"Rig": {"data": "test/puppet"}, "RigRenderer": {}}})").Get<Rig>();
    }

    Ref<Rig> rig;
};
