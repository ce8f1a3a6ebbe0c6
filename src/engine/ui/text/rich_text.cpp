/*
 * Splits a UTF-8 text into letters, each with the look that the tags around it give. `ReadLetters`
 * offers the rest of the text to `OpenTags` first, and takes a single letter when no tag is
 * accepted there. Open tags form a stack whose top holds the complete current look, so closing one
 * restores the look before it.
 */
#include "engine/ui/text/rich_text.h"

#include "engine/core/text.h"
#include "engine/ui/text/utf8.h"

namespace {

// Counts both brackets. A `<` whose `>` lies further on is plain text.
constexpr size_t LONGEST_TAG = 24;

std::optional<Color> ReadColor(std::string_view name) {
    static constexpr std::pair<std::string_view, Color> NAMED[] = {
        {"black", {0, 0, 0}},    {"white", {1, 1, 1}},      {"grey", {0.5f, 0.5f, 0.5f}},
        {"red", {1, 0, 0}},      {"orange", {1, 0.65f, 0}}, {"yellow", {1, 1, 0}},
        {"green", {0, 0.5f, 0}}, {"blue", {0, 0, 1}},       {"purple", {0.5f, 0, 0.5f}},
    };
    for (const auto& [known, color] : NAMED) {
        if (known == name) return color;
    }
    return Color::FromHex(name);
}

std::optional<double> ReadEms(std::string_view length) {
    return length.ends_with("em") ? text::ToDouble(length.substr(0, length.size() - 2)) : std::nullopt;
}

/// The tags that are open at a place in a text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : plain{style.font, style.size, false, std::nullopt} {}

    const LetterLook& Look() const { return open.empty() ? plain : open.back().look; }

    /// Takes a tag off the start of the text; false when there is none that it knows.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t end = text.substr(0, LONGEST_TAG).find('>');
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        // The text moves on only after a tag is accepted; a refused one is then read letter by
        // letter and shows as written.
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    struct Tag {
        std::string_view name;
        LetterLook look;
    };

    bool Open(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // For `size=20` this is `20`. For `b` there is no `=`, and the minimum keeps the start
        // from passing the end, which would throw.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        // Starting from the enclosing look makes nested tags add up: `<b><size=20>` is bold and of
        // size 20.
        LetterLook look = Look();
        // An empty optional is never greater than 0, so values that are no number are refused
        // along with zero and negative ones.
        if (tag == "b") {
            look.font = FontWeight::Bold;
        } else if (tag == "i") {
            look.italic = true;
        } else if (name == "color" && ReadColor(value)) {
            look.color = ReadColor(value);
        } else if (name == "size" && text::ToInt(value) > 0) {
            look.size = static_cast<float>(*text::ToInt(value));
        } else if (name == "mspace" && ReadEms(value) > 0) {
            look.cell = static_cast<float>(*ReadEms(value));
        } else {
            return false;
        }
        // The name is a view into the text being read, which must outlive the tags.
        open.push_back({name, look});
        return true;
    }

    bool Close(std::string_view name) {
        // Only the innermost tag closes: in `<b><i>x</b>` the `</b>` shows as written.
        if (open.empty() || open.back().name != name) return false;
        open.pop_back();
        return true;
    }

    LetterLook plain;
    std::vector<Tag> open;
};

}  // namespace

void ReadLetters(std::string_view text, const TextStyle& style, std::vector<Letter>& letters) {
    letters.clear();
    OpenTags tags(style);
    while (!text.empty()) {
        if (style.richText && tags.Take(text)) continue;
        const char32_t code = utf8::TakeLetter(text);
        // A tab becomes one space; other control characters, such as a carriage return, are
        // dropped.
        if (code == '\t') {
            letters.push_back({' ', tags.Look()});
        } else if (code >= ' ' || code == '\n') {
            letters.push_back({code, tags.Look()});
        }
    }
}
