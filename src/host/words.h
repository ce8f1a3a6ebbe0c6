#pragma once

#include <optional>
#include <string>

namespace host {

/// A heading and what stands below it.
struct Words {
    std::string title;
    std::string body;
};

/// An entry of content/text/host_words.yaml, in the language that the host tells the game.
std::optional<Words> WordsFor(std::string_view key);

}  // namespace host
