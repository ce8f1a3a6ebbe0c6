/*
 * Edits one line of text at a caret counted in letters, while the string itself is UTF-8 bytes.
 * Typing, deleting, moving the caret and SetText all go through Edit, which keeps text, caret and
 * label in step and reports real changes. Keys are read in each frame while the field is focused.
 */
#include "engine/ui/input_field.h"

#include "engine/core/frame.h"
#include "engine/platform/input.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui.h"

namespace {

constexpr double BLINK_SECONDS = 1.1;

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Control>()
        .Field("text", &InputField::text)
        .Field("maxLength", &InputField::maxLength)
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("onSubmit", &InputField::onSubmit)
        .Watch("focused", &InputField::focused);
}

InputField::InputField() {
    // The field takes the press tint but keeps its size, as FeedbackScale then gives 1.
    squash = 0;
}

void InputField::SetText(std::string newText) {
    Edit(0, utf8::CountLetters(text), newText);
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    if (!focused || !label) return;
    const float x = label->GetRect().ScreenToLocal(pointer.position).x;
    // A letter counts once the press is past its middle: with its pen at 10 and an advance of 8, a
    // press at 13 puts the caret before it and one at 15 behind it.
    const auto isBefore = [x](const Letter& letter) { return letter.pen.x + letter.advance / 2 < x; };
    const auto before = static_cast<int>(std::ranges::count_if(label->Arranged().Letters(), isBefore));
    // Replacing nothing with nothing only moves the caret, and `changed` does not fire.
    Edit(before, before, "");
}

void InputField::OnSelect() {
    focused = IsInteractable();
    Show();
}

void InputField::OnDeselect() {
    focused = false;
    Show();
}

void InputField::OnLoaded() {
    if (label) {
        label->style.wrap = false;
        // Typed tags must show as letters, or the caret would not match what is drawn.
        label->style.richText = false;
    }
    caret = utf8::CountLetters(text);
    Show();
}

void InputField::OnFrame() {
    if (!focused) return;
    if (IsInteractable() && ui::CanReach(Owner())) ReadKeys(input::Device());
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (focused) ui::Select(nullptr);
    focused = false;
    if (label) label->caret.reset();
}

void InputField::ReadKeys(const InputState& keys) {
    // Comes first, because the length and the places below depend on the caret it leaves.
    Insert(keys.TypedText());
    const int length = utf8::CountLetters(text);
    const int before = std::max(caret - 1, 0);
    const int after = std::min(caret + 1, length);
    if (keys.KeyTyped(Key::Backspace)) {
        Edit(before, caret, "");
    } else if (keys.KeyTyped(Key::Delete)) {
        Edit(caret, after, "");
    }
    for (const auto& [key, place] :
         {std::pair(Key::Left, before), {Key::Right, after}, {Key::Home, 0}, {Key::End, length}}) {
        if (keys.KeyTyped(key)) Edit(place, place, "");
    }
    if (keys.KeyPressed(Key::Enter)) {
        ui::Select(nullptr);
        onSubmit.Run(Owner(), text);
        submitted.Fire(text);
    }
}

void InputField::Insert(std::string_view typed) {
    while (!typed.empty() && (maxLength == 0 || utf8::CountLetters(text) < maxLength)) {
        const std::string_view letter = typed.substr(0, utf8::BytesOf(typed, 1));
        // Drops control characters such as tabs and line breaks, which keeps the text on one line.
        if (utf8::TakeLetter(typed) >= ' ') Edit(caret, caret, letter);
    }
}

void InputField::Edit(int first, int end, std::string_view with) {
    // Letters become bytes here: in "né!", replacing letter 1 up to 2 starts at byte 1 and takes 2
    // bytes.
    const size_t from = utf8::BytesOf(text, first);
    const size_t count = utf8::BytesOf(text, end) - from;
    const bool differs = text.compare(from, count, with) != 0;
    text.replace(from, count, with);
    caret = std::min(first + utf8::CountLetters(with), utf8::CountLetters(text));
    // Restarts the blink, so the caret is lit right after each edit.
    caretMovedAt = frame::RealTime();
    Show();
    if (differs) changed.Fire(text);
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
    if (!label) return;
    label->text = text;
    const bool lit = std::fmod(frame::RealTime() - caretMovedAt, BLINK_SECONDS) < BLINK_SECONDS / 2;
    label->caret = focused && lit ? std::optional(caret) : std::nullopt;
}
