#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

class ScrollView;

/// An arrow that scrolls a list, and sinks in, for as long as it is held.
class ArrowScroll : public Component, public IPressListener {
public:
    static void Describe(Type<ArrowScroll>& type);

    void OnPointerDown(const PointerEvent&) override { scroll = true; }
    void OnPointerUp(const PointerEvent&) override { scroll = false; }
    void Scroll();

private:
    void OnFrame() override;
    void OnDisable() override { scroll = false; }

    Ref<ScrollView> scrollRect;
    /// In shares of the whole way a second.
    Vec2 scrollSpeed{0};
    float scaleSpeed = 1;
    float minScale = 0.75f;
    float maxScale = 1;
    bool scroll = false;
};
