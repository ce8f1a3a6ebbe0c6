#pragma once

#include "engine/core/event.h"
#include "engine/scene/action_list.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

class InputState;

/// One line of text that the player types once a press has selected the field.
class InputField : public Control, public IFocusListener {
public:
    static void Describe(Type<InputField>& type);
    InputField();

    /// Run by the Enter key. An action that takes an argument is given the text.
    ActionList onSubmit;
    Event<const std::string&> submitted;
    Event<const std::string&> changed;

    const std::string& GetText() const { return text; }
    /// Puts the caret at the end. `maxLength` holds for typing only.
    void SetText(std::string newText);
    bool IsFocused() const { return focused; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnLoaded() override;
    void OnFrame() override;
    void OnDisable() override;

    void ReadKeys(const InputState& keys);
    void Insert(std::string_view typed);
    /// Replaces the letters from `first` up to `end`, and leaves the caret behind the new ones.
    void Edit(int first, int end, std::string_view with);
    void Show();

    std::string text;
    /// In letters; 0 for no limit.
    int maxLength = 0;
    Ref<Text> label;
    /// Shown while the field is empty and not selected.
    Ref<Node> placeholder;

    bool focused = false;
    /// How many letters stand before the caret.
    int caret = 0;
    double caretMovedAt = 0;
};
