#pragma once

#include "engine/scene/component.h"

/// Fills its node's `Text` from the table of words, in the player's language.
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& type);

private:
    void OnCreate() override;

    std::string key;
};
