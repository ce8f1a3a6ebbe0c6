/*
 * A debug console drawn anew in each pass. Log entries arrive through `HandleLog` and are added to
 * a text for their kind and to one for all kinds; `OnGUI` then draws either the command grid or
 * the log. Commands are marked in a list for the run, which a console collects once, on creation,
 * so later marks reach only a later console. Both views and the arriving entries move the same
 * scroll position. A console that finds another one on creation destroys itself.
 */
#include "shell/debug/daddy.h"

#include "engine/assets/assets.h"
#include "engine/core/wallclock.h"
#include "engine/platform/input.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace EngineToolBag::WhoIsYourDaddy {
namespace {

constexpr const char* PREFAB = "debug/daddy";
constexpr const char* BODY = "<b>{0}</b>\n<size=14>{1}</size>\n\n";
/// More fingers than this at once open the console.
constexpr size_t OPENING_TOUCHES = 7;
/// How far each new entry moves the view down.
constexpr float ENTRY_SCROLL = 200;
constexpr float STEP_SCROLL = 50;
constexpr int GRID_COLUMNS = 4;
constexpr float GRID_MIN_HEIGHT = 150;
constexpr float BAR_HEIGHT = 70;
constexpr Vec2 BAR_BUTTON{100, 60};
constexpr int BAR_BUTTONS = 10;

// The type and method names together identify a command; labels may repeat.
struct MarkedCommand {
    std::string msg;
    std::string typeName;
    std::string methodName;
    void (*method)();
};

/// Marked again as the game registers its types, at the start of each run.
std::vector<MarkedCommand>& Marked() {
    static PerRun<std::vector<MarkedCommand>> marked;
    return marked;
}

/// Drops the oldest entries, whole, once a text holds more than it keeps.
void Trim(std::string& text) {
    if (text.size() <= Daddy::KEPT_BYTES) return;
    constexpr std::string_view END = "</color>";
    // For a text of 61,000 bytes the search starts at byte 1,000 and the cut falls behind the next
    // closing tag. What is left then starts with a whole entry and somewhat under 60,000 bytes
    // remain. A single entry longer than the limit is removed entirely.
    const size_t end = text.find(END, text.size() - Daddy::KEPT_BYTES);
    text.erase(0, end == std::string::npos ? text.size() : end + END.size());
}

}  // namespace

void DaddyCommandAttribute::Mark(std::string msg, std::string typeName, std::string methodName, void (*method)()) {
    // A repeated mark changes nothing: the first label and function stay.
    const bool isMarked = std::ranges::any_of(Marked(), [&](const MarkedCommand& marked) {
        return marked.typeName == typeName && marked.methodName == methodName;
    });
    if (!isMarked) Marked().push_back({std::move(msg), std::move(typeName), std::move(methodName), method});
}

void Daddy::Describe(Type<Daddy>& type) {
    type.Field("BackgroundOpacity", &Daddy::BackgroundOpacity)
        .Field("BackgroundColor", &Daddy::BackgroundColor)
        .Field("padding", &Daddy::padding)
        .Field("heightValue", &Daddy::heightValue)
        .Watch("isOpen", &Daddy::isOpen)
        .Watch("isLogWindowOpen", &Daddy::isLogWindowOpen)
        .Watch("filter", &Daddy::mPrintType)
        .Watch("scrollPos", &Daddy::scrollPos);
}

// Adds the bare component with its default colours and padding, without trying the template that
// `Instance` prefers.
void Daddy::Start() {
    if (!scenes::Find<Daddy>()) Node::Create("Daddy").Add<Daddy>();
}

Daddy* Daddy::Instance() {
    // The flag belongs to the run while `instance` is a plain static, so a new run searches again.
    // The order is a console in the scene, then the template, then a bare node, which also serves
    // when the template holds no console.
    if (!instantiated) {
        instance = scenes::Find<Daddy>();
        if (!instance) {
            if (const auto prefab = assets::Load<Template>(PREFAB)) instance = Instantiate(prefab).Get<Daddy>();
            if (!instance) {
                logs::Info("Failed to load default Daddy prefab...");
                instance = Node::Create("ScreenLogger").Add<Daddy>();
            }
        }
        instantiated = static_cast<bool>(instance);
        if (!instantiated) logs::Error("Problem during the creation of Daddy");
    }
    return instance.Get();
}

void Daddy::OnCreate() {
    // Comes first, so that the lines logged further down, such as one for each command, are filed
    // too.
    ListenToLog();
    // This console is counted as well, so one is the normal result.
    if (scenes::FindAll<Daddy>().size() > 1) {
        logs::Info("Destroying Daddy Script, already exists...");
        // `OnEnable` reads this, so that a console on its way out is not drawn. Returning early
        // also leaves the shared command list untouched.
        destroying = true;
        Owner().Destroy();
        return;
    }
    BuildStyles();
    Owner().KeepAcrossScenes();
    RegisterCommands();
}

void Daddy::OnEnable() {
    ListenToLog();
    if (!destroying) immediate::Pass().Add(*this, [this] { OnGUI(); });
}

// What is logged while the console is disabled is missing from its texts.
void Daddy::OnDisable() {
    logs::Written().Remove(*this);
    immediate::Pass().Remove(*this);
}

void Daddy::ListenToLog() {
    // Both `OnCreate` and `OnEnable` come here, and a second listener would file each entry twice.
    logs::Written().Remove(*this);
    // The engine keeps no stack traces.
    logs::Written().Add(*this, [this](const LogEntry& entry) { HandleLog(entry.text, "", entry.level); });
}

void Daddy::BuildStyles() {
    // The opacity replaces whatever alpha the colour was given.
    BackgroundColor.a = BackgroundOpacity;
    const auto pad = static_cast<float>(padding);
    styleContainer = {.text = {0, 1, 0, 1},
                      .background = BackgroundColor,
                      .align = Alignment::Center,
                      .wordWrap = true,
                      .padding = pad};
    styleButton = styleContainer;
    styleButton.text = {1, 0.92f, 0.016f, 1};
}

void Daddy::RegisterCommands() {
    _attributes.clear();
    _attributes.reserve(16);
    for (const MarkedCommand& marked : Marked()) {
        if (!marked.method) {
            logs::Error("Method {}.{} takes the wrong arguments for a rule checker.", marked.typeName,
                        marked.methodName);
            continue;
        }
        _attributes.push_back({.methodName = marked.methodName, .msg = marked.msg, .CommandInvoker = marked.method});
        logs::Info("add :{}", marked.msg);
    }
    // The grid answers with an index into the collected commands, so the labels are taken from
    // these and not from the marked ones, some of which may have been refused.
    inputStrs.clear();
    for (const DaddyCommandAttribute& attribute : _attributes) inputStrs.push_back(attribute.msg);
}

void Daddy::OnFrame() {
    if (input::Touches().size() > OPENING_TOUCHES) isOpen = true;
}

void Daddy::HandleLog(const std::string& condition, const std::string& stackTrace, LogLevel kind) {
    scrollPos.y += ENTRY_SCROLL;
    switch (kind) {
        case LogLevel::Error:
        case LogLevel::Exception:
            // Opens whichever of the two views `isLogWindowOpen` selects.
            isOpen = true;
            AddLogEntry(PrintType::Error, ERROR, condition, stackTrace);
            break;
        case LogLevel::Warning: AddLogEntry(PrintType::Warning, WARNING, condition, stackTrace); break;
        case LogLevel::Info: AddLogEntry(PrintType::Normal, NORMAL, condition, stackTrace); break;
    }
}

void Daddy::AddLogEntry(PrintType printType, std::string_view format, const std::string& condition,
                        const std::string& stackTrace) {
    const std::string body = fmt::format(BODY, condition, stackTrace);
    // The message is already inside the body and goes in as an argument, so braces in it are not
    // read as placeholders.
    const std::string entry = fmt::format(fmt::runtime(format), wallclock::ToText(wallclock::Now()), body);
    // `All` has no text of its own kind, which keeps such an entry from being added to `allLog`
    // twice.
    std::string* kind = printType == PrintType::Error     ? &errorLog
                        : printType == PrintType::Warning ? &warningLog
                        : printType == PrintType::Normal  ? &normalLog
                                                          : nullptr;
    for (std::string* text : {kind, &allLog}) {
        if (!text) continue;
        *text += entry;
        // Each text is trimmed by itself, so an old error can still be under its own filter when
        // `allLog` has dropped it.
        Trim(*text);
    }
}

const std::string& Daddy::PrintEntries() const {
    // Static because the result is a reference, which must outlive the call.
    static const std::string none;
    switch (mPrintType) {
        case PrintType::Error: return errorLog;
        case PrintType::Warning: return warningLog;
        case PrintType::Normal: return normalLog;
        case PrintType::All: return allLog;
    }
    return none;
}

void Daddy::ClearLogs() {
    errorLog.clear();
    warningLog.clear();
    normalLog.clear();
    allLog.clear();
}

void Daddy::OnGUI() {
    if (!isOpen) return;
    // Made at the first drawing and kept; `BuildStyles` does not touch it.
    if (!styleText) styleText = immediate::Style{.align = Alignment::BottomLeft, .wordWrap = true, .richText = true};
    const Rect covered = isLogWindowOpen ? DrawLogWindow() : DrawMainWindow();
    const Vec2 drag = immediate::PointerDrag();
    // Added after the view is drawn, so a drag shows from the next pass on.
    if (drag != Vec2(0) && immediate::PointerIn(covered)) scrollPos += drag;
}

Rect Daddy::DrawMainWindow() {
    const Rect covered =
        immediate::BeginArea({1, 1, immediate::ScreenSize().x, immediate::ScreenSize().y}, styleContainer);
    // Only a drag moves this view.
    (void)immediate::BeginScrollView(scrollPos);
    mSelect = immediate::SelectionGrid(mSelect, inputStrs, GRID_COLUMNS, GRID_MIN_HEIGHT);
    // The first pass normally compares -1 with 0, finds no command and brings both to -1. Pressing
    // the third button then gives 2 against -1, which runs command 2.
    if (mSelect != mLastSelect) {
        // The labels belong to this console but the command list is static, so the index is
        // checked against the list about to be read.
        if (mSelect >= 0 && mSelect < std::ssize(_attributes)) {
            // A copy: the command may make another console, which collects the commands anew.
            const std::function<void()> command = _attributes[mSelect].CommandInvoker;
            // Back to -1 before the call, so that the same button counts as a change when pressed
            // again.
            mSelect = mLastSelect = -1;
            command();
        } else {
            mLastSelect = mSelect;
        }
    }
    immediate::EndScrollView();
    immediate::EndArea();
    return covered;
}

Rect Daddy::DrawLogWindow() {
    const Vec2 screen = immediate::ScreenSize();
    const Rect bar = immediate::BeginArea({1, 1, screen.x - 2, BAR_HEIGHT}, styleContainer);
    // Drawn before the log, so that a new filter or scroll position already applies in this pass.
    DrawLogButtons();
    immediate::EndArea();

    // On a screen of 1280 by 720 this area is 1278 wide and 648 high, from 70 down to 718.
    const Rect log = immediate::BeginArea({1, BAR_HEIGHT, screen.x - 2, screen.y - BAR_HEIGHT - 2}, styleContainer);
    scrollPos = immediate::BeginScrollView(scrollPos);
    // Off for the label alone; it has to be on again for whatever is drawn next.
    immediate::SetInteractive(false);
    immediate::Label(PrintEntries(), *styleText);
    immediate::SetInteractive(true);
    immediate::EndScrollView();
    immediate::EndArea();
    return Rect::FromCorners(bar.Min(), log.Max());
}

void Daddy::DrawLogButtons() {
    // Narrower on a narrow screen, so that all ten stay in view.
    constexpr float SPACING = 6;
    // At a width of 720 with padding 5, 720 - 2 - 10 - 54 leaves 654, so each button is 65.4 wide.
    // At 1280 the share would be 121.4, and the limit of 100 applies.
    const float room = immediate::ScreenSize().x - 2 - 2 * static_cast<float>(padding) - SPACING * (BAR_BUTTONS - 1);
    const Vec2 size{std::min(BAR_BUTTON.x, room / BAR_BUTTONS), BAR_BUTTON.y};
    const auto filter = [&](const char* label, PrintType type) {
        if (immediate::Button(label, size)) mPrintType = type;
    };
    immediate::BeginRow();
    if (immediate::Button("Clear", size)) ClearLogs();
    if (immediate::Button("Hide", size)) {
        // Only the log view is left: `isOpen` stays set, so the command grid is drawn from the
        // next pass on.
        if (Daddy* console = Instance()) console->isLogWindowOpen = false;
    }
    if (immediate::Button("Top", size)) scrollPos = Vec2(0);
    if (immediate::Button(fmt::format("Bottom:{}", heightValue), size)) {
        // The height of the text is not known here, so the offset asked for is endless, and
        // `DrawLogWindow` stores the position that `BeginScrollView` returns for it.
        scrollPos = {0, std::numeric_limits<float>::infinity()};
    }
    if (immediate::Button("Up", size)) scrollPos.y -= STEP_SCROLL;
    if (immediate::Button("Down", size)) scrollPos.y += STEP_SCROLL;
    // The filters only choose which text is shown; entries of every kind go on being filed.
    filter("Error", PrintType::Error);
    filter("Warning", PrintType::Warning);
    filter("Info", PrintType::Normal);
    filter("All", PrintType::All);
    immediate::EndRow();
}

}  // namespace EngineToolBag::WhoIsYourDaddy
