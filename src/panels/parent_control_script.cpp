/*
 * Asks for three digits that are spelled out in words and reports success only after the panel has
 * closed. Begin draws the digits and attaches the keys, and each key calls Press, which fills the
 * next place and judges the input after the third. A right answer goes to Pass, which closes the
 * panel; a wrong one goes to Refuse, which shakes it and empties the places for another try with
 * the same digits.
 */
#include "panels/parent_control_script.h"

#include <fmt/format.h>

#include "engine/core/rng.h"
#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "foundation/extensions/extensions.h"
#include "shell/i18n.h"

namespace {

constexpr float SHAKE_SECONDS = 0.2f;
constexpr Shake WRONG_SHAKE{.strength = {30, 0, 0}, .vibrations = 50, .randomness = 90};

}  // namespace

void ParentControlScript::Describe(Type<ParentControlScript>& type) {
    type.Base<BasePanel>()
        .Field("title1", &ParentControlScript::title1)
        .Field("title2", &ParentControlScript::title2)
        .Field("displayText", &ParentControlScript::displayText)
        .Field("targetTexts", &ParentControlScript::targetTexts)
        .Field("numBtns", &ParentControlScript::numBtns)
        .Watch("targetNums", &ParentControlScript::targetNums)
        .Watch("displayNums", &ParentControlScript::displayNums)
        .Watch("clickCount", &ParentControlScript::clickCount)
        .Action("Press", &ParentControlScript::Press);
}

std::vector<int> ParentControlScript::GenerateNums() {
    // The draws are independent, so a digit may occur more than once.
    return {rng::Int(0, 10), rng::Int(0, 10), rng::Int(0, 10)};
}

std::string ParentControlScript::GetDisplay(int inx) const {
    // -1 marks a place not yet typed. An index outside the three places throws.
    return displayNums.at(inx) == -1 ? " " : std::to_string(displayNums.at(inx));
}

bool ParentControlScript::ValidateInput(const std::string& input) const {
    // Compared as text, so leading zeros count: the digits 0, 4, 7 need "047". Begin must have
    // drawn the digits first.
    return input == fmt::format("{}{}{}", targetNums[0], targetNums[1], targetNums[2]);
}

Routine ParentControlScript::Begin() {
    title1->text = I18N::Get("PARENT_VERIFY");
    title2->text = I18N::Get("NUM_CONTINUE");
    targetNums = GenerateNums();
    for (const Ref<Text>& place : displayText) place->text.clear();
    const auto word = [this](int place) { return I18N::Get(fmt::format("NUM_{}", targetNums[place])); };
    // The pattern is chosen at run time, so it needs fmt::runtime to get past the compile-time
    // format check.
    const char* format = I18N::isChinese() ? "{}         {}         {}" : "{}     {}     {}";
    targetTexts->text = fmt::format(fmt::runtime(format), word(0), word(1), word(2));
    // Each key is named by its digit, and answers a moment after its release, once it has sprung back.
    for (const Ref<Node>& key : numBtns) {
        const std::optional<int> digit = text::ToInt(key->name);
        if (!digit) continue;
        Extensions::OnUpClick(*key, [this, digit = *digit](Node&, const PointerEvent&) { Press(digit); });
    }
    co_await StartRoutine(BasePanel::Begin());
}

void ParentControlScript::Press(int digit) {
    if (isShaking || IsClosing()) return;
    PlaySound("button");
    // clickCount is the next free place and stays within 0 to 2 here, since the third press resets
    // it.
    displayNums.at(clickCount) = digit;
    ++clickCount;
    ShowTyped();
    if (clickCount < 3) return;

    clickCount = 0;
    std::string input;
    // Joins what ShowTyped has just written: after 4, 0 and 7 the places read "407".
    for (const Ref<Text>& place : displayText) input += place->text;
    ValidateInput(input) ? Pass() : Refuse();
}

void ParentControlScript::ShowTyped() {
    for (int place = 0; place < static_cast<int>(displayText.size()); ++place)
        displayText[place]->text = GetDisplay(place);
}

void ParentControlScript::Pass() {
    // The earlier OnClosed is moved into the new one and runs after OnValidated, so a listener set
    // by the caller is kept.
    OnClosed = [this, before = std::move(OnClosed)] {
        if (OnValidated) {
            PlaySound("award");
            OnValidated(true);
        }
        if (before) before();
    };
    Close();
}

void ParentControlScript::Refuse() {
    isShaking = true;
    tween::ShakePosition(*container, WRONG_SHAKE, SHAKE_SECONDS).OnComplete(*this, [this] {
        PlaySound("wrong");
        for (const Ref<Text>& place : displayText) place->text.clear();
        // The places are emptied only when the shake ends, and the keys answer again after that.
        displayNums = {-1, -1, -1};
        isShaking = false;
    });
}

namespace ParentControlManager {

ParentControlScript& Show(bool isLandscape, std::function<void(bool)> onValidated, Canvas* renderCanvas,
                          Ref<Node> tran) {
    auto& panel =
        panels::Create<ParentControlScript>("parent_control_" + panels::Orientation(isLandscape), renderCanvas);
    panel.mOrigin = tran;
    panel.OnValidated = std::move(onValidated);
    panel.StartRoutine(panel.Open(tran));
    return panel;
}

}  // namespace ParentControlManager
