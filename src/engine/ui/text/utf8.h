#pragma once

#include <string>
#include <string_view>

namespace utf8 {

/// Takes the first letter off a text that is not empty. A byte that starts no letter reads as U+FFFD.
char32_t TakeLetter(std::string_view& text);
int CountLetters(std::string_view text);
/// How many bytes the first `letters` letters take.
size_t BytesOf(std::string_view text, int letters);
/// Writes a letter at the end of a text.
void Append(std::string& text, char32_t letter);

}  // namespace utf8
