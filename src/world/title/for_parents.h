#pragma once

#include "engine/scene/component.h"

/// The button that opens the host's page for parents.
class ForParents : public Component {
public:
    static void Describe(Type<ForParents>& type);

    void OnClick();
};
