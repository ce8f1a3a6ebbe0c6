#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

/// Polls every 50 ms, for up to a minute, until the condition holds; false when it never does.
bool Eventually(const std::function<bool()>& condition);

/// A program run by `env`, which writes both its outputs to one file. It is ended by SIGTERM when it goes out of scope.
class Process {
public:
    Process(std::vector<std::string> command, Path outputFile);
    Process(const Process&) = delete;
    ~Process() { Stop(SIGTERM); }

    /// The exit status; -1 when a signal ended it, or it had to be killed after a minute.
    int Wait();
    /// Whether it has ended by now; `Wait` then answers at once.
    bool HasEnded();
    int Stop(int signal);
    std::string Output() const;

private:
    Path output;
    int id = 0;
    int status = 0;
};

/// An X server of the test's own, with no window manager until one is asked for. Its screen is a file.
class VirtualDisplay {
public:
    /// `folder`, made if need be, holds the server's screen and the outputs of everything run on it.
    explicit VirtualDisplay(const Path& folder);

    /// "DISPLAY=:N", for `Run`'s command lines; empty when the server did not start.
    const std::string& Setting() const { return display; }
    /// Runs a command on this display; see `Process`.
    Process Run(std::vector<std::string> command);
    /// Runs a command to its end and answers its exit status.
    int RunToEnd(std::vector<std::string> command);
    /// Starts openbox and waits until it manages the screen; false when it never does.
    bool StartWindowManager();
    /// The screen's pixels, four bytes each: B, G, R and one more.
    std::string Pixels() const;
    std::string ServerOutput() const { return server.Output(); }

private:
    Path folder;
    Process server;
    std::optional<Process> windowManager;
    std::string display;
    int runs = 0;
};
