/*
 * Offers the boxes, rows, buttons and labels of the immediate interface as thin calls on Dear
 * ImGui. The Begin and End calls must pair up, and each item first goes through PlaceItem, which
 * decides whether it stands beside the last one. State holds what is forgotten with every new
 * ImGui frame, while Scrolls outlives it. A label is split into lines and runs of like letters,
 * then measured and drawn run by run.
 */
#include "engine/ui/immediate.h"

#include <fmt/core.h>
#include <imgui.h>

#include <unordered_map>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/utf8.h"

namespace immediate {
namespace {

constexpr ImGuiWindowFlags AREA_FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                        ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;

/// What a scroll view was last asked for and last answered, to tell the caller's moves from its own.
struct ScrollMemory {
    Vec2 asked{0};
    Vec2 answered{0};
};

/// What lasts for one pass.
struct PassState {
    // No real frame count is -1, so the first call to State starts a fresh pass.
    int frame = -1;
    int areas = 0;
    int scrollViews = 0;
    /// For each open row, whether the next item is its first.
    std::vector<bool> rows;
    bool interactive = true;
};

PassState& State() {
    static PassState state;
    // Starting over in each frame sets the counters back to 0, so the nth area gets the same name
    // as before and ImGui knows it again. It also drops rows left open and turns the buttons back
    // on.
    if (state.frame != ImGui::GetFrameCount()) state = {.frame = ImGui::GetFrameCount()};
    return state;
}

std::unordered_map<ImGuiID, ScrollMemory>& Scrolls() {
    static std::unordered_map<ImGuiID, ScrollMemory> scrolls;
    return scrolls;
}

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Puts the next item beside the last one in a row.
void PlaceItem() {
    std::vector<bool>& rows = State().rows;
    if (rows.empty()) return;
    // ImGui starts a new line for each item unless told otherwise. The first item of a row needs
    // no call, as it stands where the row's group begins.
    if (!rows.back()) ImGui::SameLine();
    rows.back() = false;
}

/// A stretch of letters that look alike.
struct Run {
    std::string text;
    LetterLook look;
};

std::vector<std::vector<Run>> LinesOf(std::string_view text, const Style& style) {
    static std::vector<Letter> letters;
    const float baseSize = ImGui::GetFontSize();
    ReadLetters(text, {.font = FontWeight::Regular, .size = baseSize, .richText = style.richText}, letters);
    // Starts with one line, so an empty text gives one empty line, and a text that ends in a line
    // break gives an empty last one.
    std::vector<std::vector<Run>> lines(1);
    for (const Letter& letter : letters) {
        if (letter.code == U'\n') {
            lines.emplace_back();
            continue;
        }
        std::vector<Run>& runs = lines.back();
        const bool isLike = !runs.empty() && runs.back().look.font == letter.look.font &&
                            runs.back().look.size == letter.look.size && runs.back().look.color == letter.look.color;
        if (!isLike) runs.push_back({{}, letter.look});
        utf8::Append(runs.back().text, letter.code);
    }
    return lines;
}

/// The bold weight has Latin letters only.
ImFont* FontOf(const Run& run) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (run.look.font != FontWeight::Bold || atlas.Fonts.Size < 2) return atlas.Fonts[0];
    ImFont* bold = atlas.Fonts[1];
    std::string_view rest = run.text;
    while (!rest.empty()) {
        const char32_t letter = utf8::TakeLetter(rest);
        // A letter above the limit does not fit ImWchar, and the cast would turn it into another
        // one. A single letter that the bold font lacks sends the whole run to the regular font.
        if (letter > IM_UNICODE_CODEPOINT_MAX || !bold->FindGlyphNoFallback(static_cast<ImWchar>(letter))) {
            return atlas.Fonts[0];
        }
    }
    return bold;
}

/// Sets the font for a run until `EndRun`.
void BeginRun(const Run& run, const Style& style, float baseSize) {
    ImGui::PushFont(FontOf(run));
    // A run of size 27 over a base of 18 is scaled by 1.5. The base must be read while the scale
    // is 1, since ImGui's font size includes it.
    ImGui::SetWindowFontScale(run.look.size / baseSize);
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(run.look.color.value_or(style.text)));
}

void EndRun() {
    ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
}

float WidthOf(const std::vector<Run>& line, const Style& style, float baseSize) {
    float width = 0;
    for (const Run& run : line) {
        // Measures with the same font and scale that Label draws with, or aligned lines would be
        // off.
        BeginRun(run, style, baseSize);
        width += ImGui::CalcTextSize(run.text.c_str()).x;
        EndRun();
    }
    return width;
}

}  // namespace

Vec2 ScreenSize() {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return {size.x, size.y};
}

Rect BeginArea(const Rect& area, const Style& style) {
    ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::SetNextWindowSize({area.width, area.height});
    // ImGui reads padding and background in Begin, so they are pushed before it and can be popped
    // right after, without reaching the windows inside.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {style.padding, style.padding});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ToImGui(style.background.value_or(Color::Clear())));
    ImGui::Begin(fmt::format("##area{}", State().areas++).c_str(), nullptr, AREA_FLAGS);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    return area;
}

void EndArea() {
    ImGui::End();
}

Vec2 BeginScrollView(Vec2 position) {
    // Numbered by order of calls: a view that is skipped in one frame shifts the names of those
    // after it.
    const std::string name = fmt::format("##scroll{}", State().scrollViews++);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
    ImGui::BeginChild(name.c_str(), {0, 0}, false, ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::PopStyleColor();
    // The view takes a new place one frame later; until then it answers where it stands.
    ScrollMemory& memory = Scrolls()[ImGui::GetID("")];
    // Moves the view only for a place that is new. A caller that always passes 0 matches `asked`,
    // so a player who scrolled to 40 stays there, and one that passes back the last answer matches
    // `answered`. Passing 100 then matches neither and moves the view.
    if (position != memory.asked && position != memory.answered) {
        ImGui::SetScrollX(std::max(position.x, 0.0f));
        ImGui::SetScrollY(std::max(position.y, 0.0f));
    }
    memory.asked = position;
    memory.answered = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    return memory.answered;
}

void EndScrollView() {
    ImGui::EndChild();
}

void BeginRow() {
    // Runs before the push, so that a row within a row is placed as an item of the outer one.
    PlaceItem();
    State().rows.push_back(true);
    ImGui::BeginGroup();
}

void EndRow() {
    ImGui::EndGroup();
    State().rows.pop_back();
}

bool Button(std::string_view label, Vec2 size) {
    PlaceItem();
    ImGui::BeginDisabled(!State().interactive);
    const bool clicked = ImGui::Button(std::string(label).c_str(), {size.x, size.y});
    ImGui::EndDisabled();
    return clicked;
}

int SelectionGrid(int selected, std::span<const std::string> labels, int columns, float minHeight) {
    PlaceItem();
    if (labels.empty() || columns <= 0) return selected;
    const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
    // Rounds up: 7 labels in 3 columns give 9 / 3 = 3 rows.
    const int rows = (static_cast<int>(labels.size()) + columns - 1) / columns;
    const float width = (ImGui::GetContentRegionAvail().x - spacing.x * static_cast<float>(columns - 1)) / columns;
    // The gaps come off before the rows share the height: 100 over 3 rows with gaps of 6 leaves
    // 88, about 29.3 each. A row never gets lower than an ordinary button.
    const float height =
        std::max(ImGui::GetFrameHeight(), (minHeight - spacing.y * static_cast<float>(rows - 1)) / rows);
    int answer = selected;
    ImGui::BeginGroup();
    ImGui::BeginDisabled(!State().interactive);
    for (int index = 0; index < std::ssize(labels); ++index) {
        if (index % columns != 0) ImGui::SameLine();
        // The index keeps buttons with equal labels apart, which ImGui would otherwise take for
        // one.
        ImGui::PushID(index);
        const bool isLit = index == selected;
        if (isLit) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_Header));
        if (ImGui::Button(labels[index].c_str(), {width, height})) answer = index;
        if (isLit) ImGui::PopStyleColor();
        ImGui::PopID();
    }
    ImGui::EndDisabled();
    ImGui::EndGroup();
    return answer;
}

void Label(std::string_view text, const Style& style) {
    PlaceItem();
    const float baseSize = ImGui::GetFontSize();
    const float across = FractionOf(style.align).x;
    ImGui::BeginGroup();
    // At 0, text wraps at the right edge of the window's content.
    if (style.wordWrap) ImGui::PushTextWrapPos(0);
    for (const std::vector<Run>& line : LinesOf(text, style)) {
        if (line.empty()) {
            ImGui::NewLine();
            continue;
        }
        if (!style.wordWrap && across > 0) {
            const float room = ImGui::GetContentRegionAvail().x - WidthOf(line, style, baseSize);
            if (room > 0) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + room * across);
        }
        for (size_t index = 0; index < line.size(); ++index) {
            // No gap between runs, as a change of look may fall in the middle of a word.
            if (index > 0) ImGui::SameLine(0, 0);
            BeginRun(line[index], style, baseSize);
            // Takes the text as it is, so a percent sign is not read as a format.
            ImGui::TextUnformatted(line[index].text.c_str(), line[index].text.c_str() + line[index].text.size());
            EndRun();
        }
    }
    if (style.wordWrap) ImGui::PopTextWrapPos();
    ImGui::EndGroup();
}

void SetInteractive(bool interactive) {
    State().interactive = interactive;
}

bool PointerIn(const Rect& area) {
    // The false turns off clipping to the current window, so the box may lie outside it.
    return ImGui::IsMouseHoveringRect({area.x, area.y}, {area.x + area.width, area.y + area.height}, false);
}

Vec2 PointerDrag() {
    // ImGui reports a drag only once the pointer has passed its threshold, so a plain click gives
    // 0.
    if (!ImGui::IsMouseDragging(ImGuiMouseButton_Left)) return Vec2(0);
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    return {delta.x, delta.y};
}

}  // namespace immediate
