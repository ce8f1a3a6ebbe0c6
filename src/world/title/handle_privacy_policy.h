#pragma once

#include "engine/scene/component.h"

/// The button that opens the privacy policy in the channel's language.
class HandlePrivacyPolicy : public Component {
public:
    static void Describe(Type<HandlePrivacyPolicy>& type);

    void ShowPrivacyPolicy();
};
