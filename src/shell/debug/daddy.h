#pragma once

#include "engine/core/logs.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/ui/immediate.h"

namespace EngineToolBag::WhoIsYourDaddy {

/// A button of the console: its label and the operation without arguments that it runs.
struct DaddyCommandAttribute {
    /// Marks an operation, so that every console made from now on shows it, in the order marked. A null one is
    /// refused with a logged error when a console collects it.
    static void Mark(std::string msg, std::string typeName, std::string methodName, void (*method)());

    std::string methodName;
    std::string msg;
    std::function<void()> CommandInvoker;
};

/// The debug console of the people who build and test the game: it files every log entry from its creation on, and
/// while open covers the screen with a grid of command buttons or with the log. An error opens it by itself, and so
/// do more than seven fingers at once. No shipped scene holds it, since the launch logs an error of its own.
class Daddy : public Component {
public:
    enum class PrintType { Error, Warning, Normal, All };

    static void Describe(Type<Daddy>& type);

    /// Makes a console named "Daddy" unless one exists.
    static void Start();
    /// The console, found or made on the first call; none once that one has gone.
    static Daddy* Instance();

    void OpenOrCloseWindow(bool isOpen) { isLogWindowOpen = isOpen; }
    /// Builds the styles again, for new colours.
    void InspectorGUIUpdated() { BuildStyles(); }
    void HandleLog(const std::string& condition, const std::string& stackTrace, LogLevel kind);
    void AddLogEntry(PrintType printType, std::string_view format, const std::string& condition,
                     const std::string& stackTrace);
    /// The entries of the filter's kind.
    const std::string& PrintEntries() const;

    static constexpr const char* ERROR = "{0}:\n<color=red>{1}</color>";
    static constexpr const char* WARNING = "{0}:\n<color=yellow>{1}</color>";
    static constexpr const char* NORMAL = "{0}:\n<color=white>{1}</color>";
    static constexpr const char* DONE = ">>> DONE <<<\n";
    static constexpr const char* MSG = ">> {0}";
    static constexpr const char* MSG_1 = "    {0}";
    /// Each kind's text keeps about this many of its newest bytes, so that drawing it stays quick.
    static constexpr size_t KEPT_BYTES = 60000;

    float BackgroundOpacity = 0.5f;
    Color BackgroundColor = Color::Black();
    int padding = 5;
    float heightValue = 0;
    bool isOpen = false;
    bool isLogWindowOpen = false;
    Vec2 scrollPos{1, 1};

private:
    static inline Ref<Daddy> instance;
    static inline PerRun<bool> instantiated = false;
    static inline std::vector<DaddyCommandAttribute> _attributes;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ListenToLog();
    void BuildStyles();
    void RegisterCommands();
    void OnGUI();
    Rect DrawMainWindow();
    Rect DrawLogWindow();
    void DrawLogButtons();
    void ClearLogs();

    immediate::Style styleContainer;
    immediate::Style styleButton;
    std::optional<immediate::Style> styleText;
    bool destroying = false;
    int mSelect = -1;
    int mLastSelect = 0;
    PrintType mPrintType = PrintType::All;
    std::vector<std::string> inputStrs;
    std::string errorLog;
    std::string warningLog;
    std::string normalLog;
    std::string allLog;
};

/// The console's commands. Only the first two carry a button; the rest take a text, answer one, and are for code.
struct DaddyCommands {
    static void ShowLogWindow();
    static void HideMainWindow();

    static std::string LoadScene(const std::string& scene);
    static std::string ShowPlayingSound(const std::string& ignored);
    static std::string CheckObjectExist(const std::string& path);
    /// "key,value", stored in the preferences.
    static std::string WriteKeyStringValue(const std::string& keyAndValue);
    static std::string WriteKeyIntValue(const std::string& keyAndValue);
    static std::string WriteKeyFloatValue(const std::string& keyAndValue);

    /// Marks the two that have buttons.
    static void Register();
};

}  // namespace EngineToolBag::WhoIsYourDaddy
