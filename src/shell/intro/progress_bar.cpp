/*
 * Shows its value as a filled image and a text on each Step, and tells its listeners. Reaching 1
 * sets a latch, and the next Step fires the done event and drops the handlers.
 */
#include "shell/intro/progress_bar.h"

#include <fmt/format.h>

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field("value", &ProgressBar::m_value).Watch("done", &ProgressBar::m_isDone);
}

void ProgressBar::OnCreate() {
    m_fillImage = Owner().Get<UiImage>();
    // A node draws one graphic, so the words may sit on a child of the filled image.
    m_fillText = Owner().GetInChildren<Text>(true);
    m_value = 0;
    m_isDone = false;
}

void ProgressBar::RemoveHandlers(const Object& owner) {
    OnChangeEvent.Remove(owner);
    OnDoneEvent.Remove(owner);
}

void ProgressBar::Step() {
    if (m_isDone) {
        OnDoneEvent.Fire();
        // Later steps still come this way, so a handler left here would be called again.
        OnDoneEvent.Clear();
        OnChangeEvent.Clear();
        return;
    }
    // The cast cuts the fraction off: 0.756 becomes 75.
    const int percent = static_cast<int>(m_value * 100);
    OnChangeEvent.Fire(static_cast<float>(percent));
    if (m_fillImage) m_fillImage->fillAmount = m_value;
    if (m_fillText) m_fillText->text = m_value > 1 ? std::string(" Done!") : fmt::format("{}%", percent);
    if (m_value >= 1) m_isDone = true;
}
