/*
 * Reads the text of an object into a map and converts its values when they are asked for. Read
 * takes keys and values from a tokener in turn; for a bare word the tokener comes back to
 * StringToValue, which settles the value's kind. The typed getters start from Get, so an absent
 * key throws before any conversion.
 */
#include "foundation/json/json_object.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/text.h"

namespace {

[[noreturn]] void Fail(const std::string& key, std::string_view problem) {
    throw JSONException("JSONObject[" + JSONObject::Quote(key) + "] " + std::string(problem));
}

// Unsigned, so that all 32 bits can be written: 0xFFFFFFFF becomes -1. The end is compared because
// from_chars stops quietly at a foreign sign: "08" in base 8 stops at the 8 and gives nothing.
std::optional<int> ToIntInBase(std::string_view digits, int base) {
    const char* end = digits.data() + digits.size();
    uint32_t number = 0;
    const auto result = std::from_chars(digits.data(), end, number, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(static_cast<int>(number)) : std::nullopt;
}

/// Texts do not count.
std::optional<double> NumberIn(const JSONValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return std::nullopt;
}

}  // namespace

JSONObject::JSONObject(std::string text) {
    JSONTokener tokener(std::move(text));
    Read(tokener);
}

// Stops right after the closing brace, so that a nested object leaves the rest to whatever
// contains it.
void JSONObject::Read(JSONTokener& tokener) {
    if (tokener.NextClean() != '{') throw tokener.SyntaxError("A JSONObject text must begin with '{'");
    for (char next = tokener.NextClean(); next != '}'; next = tokener.NextClean()) {
        if (next == 0) throw tokener.SyntaxError("A JSONObject text must end with '}'");
        tokener.Back();
        // A bare key is converted like a value before it becomes text again, so 0x10 ends up as
        // the key "16".
        const std::string key = TextOf(tokener.NextValue());
        if (tokener.NextClean() != ':') throw tokener.SyntaxError("Expected a ':' after a key");
        PutOnce(key, tokener.NextValue());
        const char after = tokener.NextClean();
        if (after == '}') return;
        if (after != ',' && after != ';') throw tokener.SyntaxError("Expected a ',' or '}'");
    }
}

const JSONValue& JSONObject::Get(const std::string& key) const {
    const JSONValue* value = Opt(key);
    if (!value) Fail(key, "not found.");
    return *value;
}

int JSONObject::GetInt(const std::string& key) const {
    std::optional<double> number = NumberIn(Get(key));
    if (!number) number = text::ToInt(GetString(key));
    // Halves go to the even neighbour.
    const double nearest = std::nearbyint(number.value_or(NAN));
    // Put this way round, the test also fails for NaN, which stands for a text without a number.
    // It must come before the cast, as converting a double outside int's range is undefined.
    if (!(nearest >= INT_MIN && nearest <= INT_MAX)) Fail(key, "is not an int.");
    return static_cast<int>(nearest);
}

float JSONObject::GetFloat(const std::string& key) const {
    const std::optional<double> number = text::ToDouble(GetString(key));
    if (!number || !std::isfinite(static_cast<float>(*number))) Fail(key, "is not an Float.");
    return static_cast<float>(*number);
}

// Stored numbers are true unless 0, but a text has to spell the word: a quoted "1" throws.
bool JSONObject::GetBool(const std::string& key) const {
    if (const std::optional<double> number = NumberIn(Get(key))) return *number != 0;
    const std::string word = text::Lower(text::Trim(GetString(key)));
    if (word != "true" && word != "false") Fail(key, "is not a bool.");
    return word == "true";
}

const JSONObject& JSONObject::GetJSONObject(const std::string& key) const {
    const auto* object = std::get_if<std::shared_ptr<JSONObject>>(&Get(key));
    if (!object) Fail(key, "is not a JSONObject.");
    return **object;
}

void JSONObject::Put(const std::string& key, std::optional<JSONValue> value) {
    if (value) {
        map.Put(key, std::move(*value));
    } else {
        Remove(key);
    }
}

void JSONObject::PutOnce(const std::string& key, std::optional<JSONValue> value) {
    if (!value) return;
    // Checked ahead of Put so that a repeated key in a text surfaces as a JSONException; Map::Put
    // would throw std::invalid_argument.
    if (HasKey(key)) throw JSONException("Duplicate key \"" + key + "\"");
    Put(key, std::move(value));
}

JSONValue JSONObject::StringToValue(std::string_view word) {
    // Looks at the first letter alone. An empty word gives npos and returns here, so front() below
    // has a letter to read.
    if (word.find_first_of("0123456789+-.") != 0) return std::string(word);
    if (word.front() == '0') {
        const bool isHex = word.starts_with("0x") || word.starts_with("0X");
        // 0x1F gives 31 and 017 gives 15. For 0.5 the octal reading stops at the point, and the
        // word goes on to the double below.
        if (const auto number = isHex ? ToIntInBase(word.substr(2), 16) : ToIntInBase(word, 8)) return *number;
    }
    if (word.find_first_of(".eE") == std::string_view::npos) {
        if (const auto number = text::ToInt(word)) return *number;
    } else if (const auto number = text::ToDouble(word)) {
        return *number;
    }
    return std::string(word);
}
