/*
 * Carries log entries from two queues to the screen. `Record` files an entry and, for an error,
 * shows the panel; while the panel is shown, a routine empties the queues into text blocks, and
 * while it is hidden the entries wait. The queues are static, one for levels and one for formatted
 * texts, and an index must mean the same entry in both, so they are filled, trimmed and cleared
 * together.
 */
#include "shell/debug/console_log_window.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/text/utf8.h"

namespace {

constexpr const char* LOG_TEXT = "debug/log_text";
constexpr const char* ENTRY = "<b>{0}</b>\n<size=20>{1}</size>";

}  // namespace

void ConsoleLogWindow::Describe(Type<ConsoleLogWindow>& type) {
    type.Field("contentGo", &ConsoleLogWindow::contentGo)
        .Field("panelGo", &ConsoleLogWindow::panelGo)
        .Field("clearBtn", &ConsoleLogWindow::clearBtn)
        .Field("closeBtn", &ConsoleLogWindow::closeBtn)
        .Watch("visible", &ConsoleLogWindow::m_IsVisible);
}

void ConsoleLogWindow::OnCreate() {
    clearBtn->clicked.Add(*this, [this] { OnClick(*clearBtn); });
    closeBtn->clicked.Add(*this, [this] { OnClick(*closeBtn); });
    // Hidden directly, since `SetVisible(false)` returns at once while the flag is already false.
    panelGo->SetActive(false);
    m_IsVisible = false;
    Owner().KeepAcrossScenes();
}

void ConsoleLogWindow::OnStart() {
    // Tied to the component, so that a window taken away hears no more.
    logs::Written().Add(*this, [this](const LogEntry& entry) { Record(entry); });
}

void ConsoleLogWindow::Record(const LogEntry& entry) {
    // The panel opens a frame later, when this entry is already queued.
    if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) SetVisible(true);
    if (m_logEntries->size() >= MAX_PENDING) {
        m_logEntries->erase(m_logEntries->begin());
        m_logTypeEntries->erase(m_logTypeEntries->begin());
    }
    // The engine's log keeps no stack traces.
    m_logTypeEntries->push_back(entry.level);
    m_logEntries->push_back(fmt::format(ENTRY, entry.text, ""));
}

void ConsoleLogWindow::SetVisible(bool isVisible) {
    if (isVisible == m_IsVisible) return;
    m_IsVisible = isVisible;
    // A show still waiting for its frame must not open the panel after a hide.
    showing.Stop();
    showing = StartRoutine(SetVisibleCo(isVisible));
}

Routine ConsoleLogWindow::SetVisibleCo(bool isVisible) {
    if (isVisible) {
        co_await NextFrame();
        panelGo->SetActive(true);
        // One drain at a time, as two would compete for the same queues.
        if (!draining.IsRunning()) draining = StartRoutine(AddLogToWindow());
    } else {
        panelGo->SetActive(false);
        // Entries from here on stay queued until the next show.
        draining.Stop();
        co_await NextFrame();
    }
}

Routine ConsoleLogWindow::AddLogToWindow() {
    while (true) {
        while (m_logEntries->empty()) co_await NextFrame();
        // There is no wait inside this pass, so stopping the routine cannot leave entries shown
        // but still queued. Going by index with the size read anew also stands up to the queue
        // growing meanwhile.
        for (size_t i = 0; i < m_logEntries->size(); ++i) {
            CreateText();
            // Put in front, so that the newest entry is on top. With no text to write to, the
            // entry is dropped, as the queues are cleared all the same.
            if (currentLogText)
                currentLogText->text = GetFormatLog((*m_logTypeEntries)[i], (*m_logEntries)[i]) + currentLogText->text;
        }
        m_logEntries->clear();
        m_logTypeEntries->clear();
        co_await EndOfFrame();
    }
}

std::string ConsoleLogWindow::GetFormatLog(LogLevel kind, const std::string& text) {
    const auto format = [&]() -> std::string_view {
        switch (kind) {
            case LogLevel::Error:
            case LogLevel::Exception: return "<color=red>{0}</color>";
            case LogLevel::Warning: return "<color=yellow>{0}</color>";
            case LogLevel::Info: return "<color=white>{0}</color>";
        }
        return "";
    }();
    // The entry goes in as an argument, so braces in it are kept as plain text.
    return "\n" + fmt::format(fmt::runtime(format), text);
}

void ConsoleLogWindow::CreateText() {
    // Checked before an entry is added, so a block may run over: one at 9,990 characters still
    // takes an entry of 300, and the next entry gets another block. Markup counts too.
    if (currentLogText && static_cast<size_t>(utf8::CountLetters(currentLogText->text)) <= BLOCK_CHARACTERS) return;
    Node* block = nullptr;
    if (contentGo->ChildCount() >= MAX_BLOCKS) {
        // Each block moves to the front when it is taken, so the last child is the oldest; it is
        // emptied and used again.
        block = contentGo->Children().back().get();
    } else if (const auto made = assets::Load<Template>(LOG_TEXT)) {
        block = &Instantiate(made, &*contentGo);
    }
    // Without a new block the current text stays, and goes on filling past its limit.
    if (!block) return;
    block->MoveToFirst();
    currentLogText = block->GetInChildren<Text>();
    if (currentLogText) currentLogText->text.clear();
}

// Both buttons clear the blocks, and the close button also hides the panel. The queues are left
// alone, so the line logged here is shown after the clearing.
void ConsoleLogWindow::OnClick(Button& btn) {
    logs::Info("clicked:{}", btn.Owner().name);
    ClearBlocks();
    if (&btn == closeBtn.Get()) SetVisible(false);
}

void ConsoleLogWindow::ClearBlocks() {
    // Detached first, so that the next entry counts no blocks.
    std::vector<Node*> blocks;
    // Gathered first, because detaching a node changes the list being walked.
    for (const auto& child : contentGo->Children()) blocks.push_back(child.get());
    for (Node* block : blocks) {
        block->SetParent(nullptr);
        block->Destroy();
    }
    // Makes `CreateText` get a block for the next entry instead of writing to a destroyed one.
    currentLogText = {};
}
