#pragma once

#include "engine/scene/component.h"

class ScrollView;
class Slider;

/// Holds an upright list where its scroll bar says.
class UIScrollbarFix : public Component {
public:
    static void Describe(Type<UIScrollbarFix>& type);

private:
    void OnFrame() override;

    Ref<ScrollView> scrollRect;
    Ref<Slider> scrollbar;
};
