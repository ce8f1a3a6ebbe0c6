/*
 * Walks through a text held in memory and hands out bytes, strings and whole values. NextValue
 * chooses by the first sign that is not blank: quotes lead to NextString, opening brackets to
 * NextNested, the rest to NextWord. A nested container reads on from this same tokener, so all
 * levels share the position, the depth and the single step back.
 */
#include "foundation/json/json_tokener.h"

#include <charconv>
#include <iterator>

#include "engine/core/text.h"
#include "engine/ui/text/utf8.h"
#include "foundation/files/encoding.h"
#include "foundation/json/json_array.h"
#include "foundation/json/json_object.h"

namespace {

// The blank is not among them, so a bare New York is one word; NextWord trims the outside.
constexpr std::string_view ENDS_OF_WORD = ",:]}/\\\"[{;=#";
// Paired by place with ESCAPED: the sign after the backslash is looked up here and the byte taken
// from there.
constexpr std::string_view ESCAPES = "\"'/\\bfnrt";
constexpr std::string_view ESCAPED = "\"'/\\\b\f\n\r\t";

bool IsControl(char byte) {
    // Without the cast, the bytes of letters beyond ASCII would be negative where char is signed,
    // and count as control characters.
    return static_cast<unsigned char>(byte) < ' ';
}

}  // namespace

JSONTokener::JSONTokener(std::istream& reader) try : text(std::istreambuf_iterator<char>(reader), {}) {
} catch (const std::ios_base::failure& error) {
    throw JSONException(std::string("IOException;") + error.what());
}

char JSONTokener::Next() {
    steppedBack = false;
    // A zero byte counts as the end too. The position stays put there, and Back has to know that,
    // or it would hand out the last real byte twice.
    lastWasEnd = position == text.size() || text[position] == 0;
    return lastWasEnd ? '\0' : text[position++];
}

std::string JSONTokener::Next(int count) {
    std::string taken;
    while (std::ssize(taken) < count) {
        taken += Next();
        if (lastWasEnd) throw SyntaxError("Substring bounds error");
    }
    return taken;
}

char JSONTokener::NextClean() {
    char next = Next();
    while (next != 0 && (next == ' ' || IsControl(next))) next = Next();
    return next;
}

void JSONTokener::Back() {
    if (steppedBack || position == 0) throw JSONException("Stepping back two steps is not supported");
    steppedBack = true;
    if (!lastWasEnd) --position;
}

std::string JSONTokener::NextString(char quote) {
    std::string letters;
    for (char next = Next(); next != quote; next = Next()) {
        if (next == 0 || next == '\n' || next == '\r') throw SyntaxError("Unterminated string");
        if (next == '\\') {
            letters += NextEscaped();
        } else {
            letters += next;
        }
    }
    return letters;
}

std::string JSONTokener::NextEscaped() {
    const char sign = Next();
    if (const size_t known = ESCAPES.find(sign); known != std::string_view::npos) return {ESCAPED[known]};
    if (sign != 'u') throw SyntaxError("Illegal escape.");

    // A whole run at once, since one letter may take two. The mark keeps the first from being taken for one.
    std::string units = "\xFE\xFF" + NextCodeUnit();
    while (text.compare(position, 2, "\\u") == 0) {
        position += 2;
        units += NextCodeUnit();
    }
    return DecodeText(units, Encoding::Utf16BigEndian);
}

std::string JSONTokener::NextCodeUnit() {
    const std::string digits = Next(4);
    const char* end = digits.data() + digits.size();
    unsigned code = 0;
    if (std::from_chars(digits.data(), end, code, 16).ptr != end) throw SyntaxError("Illegal escape.");
    // High byte first, to suit the big-endian decoding: 00e9 becomes the bytes 00 and E9.
    return {static_cast<char>(code >> 8), static_cast<char>(code)};
}

JSONValue JSONTokener::NextValue() {
    switch (const char first = NextClean()) {
        case '"':
        case '\'': return NextString(first);
        case '{': return NextNested<JSONObject>();
        case '[':
        case '(': return NextNested<JSONArray>();
        default: return NextWord(first);
    }
}

template <class Container>
JSONValue JSONTokener::NextNested() {
    // Counts containers inside the outermost one, if that was constructed directly: 128 levels
    // pass, and the next one throws.
    if (++depth > MAX_DEPTH) throw SyntaxError("Nested too deeply");
    // The container's constructor expects to read the opening bracket itself.
    Back();
    auto nested = std::make_shared<Container>(*this);
    --depth;
    return nested;
}

JSONValue JSONTokener::NextWord(char first) {
    std::string word;
    // The end of the text stops the loop as well, since 0 is a control character.
    for (char next = first; !IsControl(next) && ENDS_OF_WORD.find(next) == std::string_view::npos; next = Next()) {
        word += next;
    }
    // The sign that ended the word belongs to the caller, who looks for a comma or a closing
    // bracket.
    Back();
    if (text::Trim(word).empty()) throw SyntaxError("Missing value");
    return JSONObject::StringToValue(text::Trim(word));
}

std::string JSONTokener::ToString() const {
    return " at character " + std::to_string(utf8::CountLetters(std::string_view(text).substr(0, position)));
}
