#pragma once

#include <istream>

#include "foundation/json/json_exception.h"
#include "foundation/json/json_value.h"

/// Takes UTF-8 text apart for `JSONObject` and `JSONArray`. Mistakes throw `JSONException`.
class JSONTokener {
public:
    /// How deep objects and arrays may nest: the text may come from anywhere, and reading it recurses.
    static constexpr int MAX_DEPTH = 128;

    explicit JSONTokener(std::string text) : text(std::move(text)) {}
    explicit JSONTokener(std::istream& reader);

    /// The next byte; 0 at the end.
    char Next();
    std::string Next(int count);
    /// Skips blanks and control characters.
    char NextClean();
    /// The rest of a text whose opening quote has been read.
    std::string NextString(char quote);
    JSONValue NextValue();
    /// Puts back what was read last. Only one step can be taken back.
    void Back();

    JSONException SyntaxError(const std::string& message) const { return JSONException(message + ToString()); }
    std::string ToString() const;

private:
    std::string NextEscaped();
    std::string NextCodeUnit();
    JSONValue NextWord(char first);
    template <class Container>
    JSONValue NextNested();

    std::string text;
    size_t position = 0;
    int depth = 0;
    bool lastWasEnd = false;
    bool steppedBack = false;
};
