#pragma once

#include "playtest/monkey.h"

/// The script language: one command to a line, as docs/playtest.md lists them.
class Commands {
public:
    explicit Commands(Player& player);

    /// The line without the blanks around it; empty for a comment, a line that starts with "#".
    static std::string_view Strip(std::string_view line);
    /// Answers the command's value, or throws.
    Value Run(std::string_view command);

private:
    /// Is given the rest of the line.
    using Handler = std::function<Value(const std::string&)>;

    void AddActions();
    void AddQueries();
    /// Adds a command that has no value.
    void AddAction(const std::string& name, std::function<void(const std::string&)> action);

    Player& player;
    Monkey monkey;
    /// By their one or two opening words.
    std::map<std::string, Handler> handlers;
};
