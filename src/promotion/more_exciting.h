#pragma once

#include "engine/scene/component.h"

/// A button to the store's own page of games, on the one channel that has such a page; elsewhere it hides itself.
class MoreExciting : public Component {
public:
    static void Describe(Type<MoreExciting>& type);

    static constexpr const char* CHANNEL = "OPPO";

    void OnClicked();

private:
    void OnCreate() override;
};
