#pragma once

/// Logs and counts the exception being handled. Call it only inside a catch block.
void ReportCaughtException(const char* where = nullptr);

/// How many exceptions the engine has caught. Tests treat each as a failure.
int CaughtExceptions();

/// Runs game code, so that a fault in it is logged and the game carries on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        ReportCaughtException();
    }
}
