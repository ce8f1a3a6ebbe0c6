/*
 * Reads and writes UTF-8 one letter at a time. Counting and measuring both step through
 * `TakeLetter`, so they agree with it on how broken bytes split into letters.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace utf8 {

char32_t TakeLetter(std::string_view& text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the length: 0xE2 is 11100010, so three bytes. None means
    // ASCII, and exactly one marks a byte from the middle of a letter.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t letter = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in the text, since it may start the next letter.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter;
}

int CountLetters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeLetter(text);
    return count;
}

size_t BytesOf(std::string_view text, int letters) {
    std::string_view rest = text;
    for (; letters > 0 && !rest.empty(); --letters) TakeLetter(rest);
    return text.size() - rest.size();
}

void Append(std::string& text, char32_t letter) {
    if (letter < 0x80) {
        text.push_back(static_cast<char>(letter));
        return;
    }
    constexpr unsigned char LEADS[] = {0, 0, 0xC0, 0xE0, 0xF0};
    // U+20AC needs three bytes: E2, 82, AC.
    const int length = letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
    text.push_back(static_cast<char>(LEADS[length] | letter >> 6 * (length - 1)));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text.push_back(static_cast<char>(0x80 | (letter >> shift & 0x3F)));
    }
}

}  // namespace utf8
