#pragma once

#include "engine/core/logs.h"
#include "engine/scene/per_run.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// An on-screen log for testers: it collects every entry from its start, pops up at an error, and shows the entries
/// newest first in a few blocks of coloured text, with a clear and a close button. Its panel comes from a template.
class ConsoleLogWindow : public Component {
public:
    static void Describe(Type<ConsoleLogWindow>& type);

    /// Does nothing when the panel is already so.
    void SetVisible(bool isVisible);
    void OnClick(Button& btn);
    static std::string GetFormatLog(LogLevel kind, const std::string& text);
    /// Makes sure that `currentLogText` can take another entry.
    void CreateText();

    /// A block takes entries until it holds more than this many characters.
    static constexpr size_t BLOCK_CHARACTERS = 10000;
    static constexpr int MAX_BLOCKS = 3;
    /// What waits while the panel is hidden; the oldest entries go first.
    static constexpr size_t MAX_PENDING = 2000;

    static inline PerRun<std::vector<std::string>> m_logEntries;
    static inline PerRun<std::vector<LogLevel>> m_logTypeEntries;

private:
    void OnCreate() override;
    void OnStart() override;
    void Record(const LogEntry& entry);
    Routine SetVisibleCo(bool isVisible);
    Routine AddLogToWindow();
    void ClearBlocks();

    bool m_IsVisible = false;
    Ref<Node> contentGo;
    Ref<Node> panelGo;
    Ref<Button> clearBtn;
    Ref<Button> closeBtn;
    Ref<Text> currentLogText;
    RoutineHandle showing;
    RoutineHandle draining;
};
