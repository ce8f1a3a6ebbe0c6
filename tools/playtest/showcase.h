#pragma once

#include <functional>
#include <string>
#include <vector>

/// A panel or page that no button of the game opens, or only a rare one.
struct Exhibit {
    std::string_view name;
    /// For the list that `show` prints.
    std::string_view arguments;
    /// Opens it just as game code would.
    std::function<void(const std::string& arguments)> open;
};

const std::vector<Exhibit>& Showcase();
