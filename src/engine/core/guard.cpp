/*
 * Counts a caught exception and passes its message to the log, from any thread.
 */
#include "engine/core/guard.h"

#include <atomic>
#include <exception>

#include "engine/core/logs.h"

namespace {

std::atomic<int> caught = 0;

std::string CurrentMessage() {
    try {
        // Throws the exception in hand again to learn its type; with none in hand, this would end
        // the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void ReportCaughtException(const char* where) {
    ++caught;
    logs::Write(LogLevel::Exception, where ? fmt::format("{}: {}", where, CurrentMessage()) : CurrentMessage());
}

int CaughtExceptions() {
    return caught;
}
