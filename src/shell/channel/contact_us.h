#pragma once

#include "engine/scene/component.h"

/// Behind the buttons for customer service and the terms of use.
class ContactUs : public Component {
public:
    static void Describe(Type<ContactUs>& type);

    void OnClick();
    void OnTermsofUseClick();

private:
    std::string mailAddress;
    std::string termsAddress = "about:terms";
};
