#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

/// A bar that fills the image of its node and writes its percentage, and says once when it is full.
class ProgressBar : public Component {
public:
    using ValueChange = std::function<void(float)>;
    using ProgressDone = std::function<void()>;

    static void Describe(Type<ProgressBar>& type);

    float Value() const { return m_value; }
    void SetValue(float value) { m_value = value; }
    bool IsDone() const { return m_isDone; }

    /// Given the whole percentage every frame until the bar is full.
    void OnChange(Object& owner, ValueChange handler) { OnChangeEvent.Add(owner, std::move(handler)); }
    /// Comes in the frame after the bar fills, once: every handler is dropped then.
    void OnDone(Object& owner, ProgressDone handler) { OnDoneEvent.Add(owner, std::move(handler)); }
    void RemoveHandlers(const Object& owner);

    /// What a frame does; the loader runs one at once, so the bar shows its starting value.
    void Step();

private:
    void OnCreate() override;
    void OnFrame() override { Step(); }

    Ref<UiImage> m_fillImage;
    Ref<Text> m_fillText;
    float m_value = 0;
    bool m_isDone = false;
    Event<float> OnChangeEvent;
    Event<> OnDoneEvent;
};
