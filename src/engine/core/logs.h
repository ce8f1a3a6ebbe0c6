#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/event.h"

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;
};

/// The log, printed on standard error. Any thread may write.
namespace logs {

void Write(LogLevel level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While the log is off, only exceptions get through.
void SetEnabled(bool enabled);
bool IsEnabled();
/// For the game loop's shutdown: the log is on again, as at start-up.
void ForgetRun();

/// Fires on the main thread: at once for its own entries, at the next frame for those of other threads.
Event<const LogEntry&>& Written();
/// Delivers the entries of other threads; the game loop calls it.
void Deliver();

}  // namespace logs
