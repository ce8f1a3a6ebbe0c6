/*
 * Works on bytes, without regard to locale. The number readers share `Parse`, which accepts the
 * whole text or nothing, and the case changers share `ShiftLetters`. `Replace` is a `Split`
 * followed by a `Join`.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace text {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+5" is read as 5, while "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" stops short of the end, empty text is an error, and 3000000000 is out of range for an
    // int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char first, char newFirst) {
    std::string result(text);
    for (char& c : result) {
        // Bytes of multi-byte UTF-8 characters lie outside this range, whether `char` is signed or
        // not.
        if (c >= first && c <= first + ('z' - 'a')) c = static_cast<char>(c - first + newFirst);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it is ruled out first and the text stays
    // one piece.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    // The result is a view into the caller's text. For "  ab " the first is 2 and the last 3,
    // which gives a length of 2.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    // Inserted text is not searched again: "aaa" with "aa" replaced by "b" becomes "ba".
    return Join(Split(text, what), with);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Lower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string Upper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int> ToInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ToInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<double> ToDouble(std::string_view text) {
    const auto number = Parse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace text
