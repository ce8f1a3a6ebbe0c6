/*
 * Finds and replaces parameters in texts, lists and maps. MentionAtStart is the one place that
 * knows the syntax; FillInText and Blamed both walk a text with it from front to back, so they
 * agree on what counts as a parameter.
 */
#include "pack/nodes/parameters.h"

#include <fmt/core.h>

#include <cctype>

#include "pack/yaml.h"

namespace {

// `length` also counts the dollar sign and braces: "${size}px" gives the name "size" and the
// length 7. The name points into the text that was searched.
struct Mention {
    std::string_view name;
    size_t length = 0;
};

/// The parameter that a text starts with; its name is empty if there is none.
Mention MentionAtStart(std::string_view text) {
    if (!text.starts_with('$')) return {};
    // Without a closing brace this falls through to the plain form, which finds no name, and the
    // dollar sign stays an ordinary character.
    if (const size_t close = text.find('}'); text.starts_with("${") && close != text.npos) {
        return {text.substr(2, close - 2), close + 1};
    }
    const auto isInName = [&](size_t at) {
        const auto letter = static_cast<unsigned char>(text[at]);
        // A digit may not come first, so "$5" is no parameter while "$a5" is.
        return std::isalpha(letter) || (at > 1 && std::isdigit(letter));
    };
    size_t end = 1;
    while (end < text.size() && isInName(end)) ++end;
    return {text.substr(1, end - 1), end};
}

const Value& LookUp(std::string_view name, const Parameters& parameters, const Value& origin) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) origin.Fail(fmt::format("unknown parameter \"{}\"", name));
    return found->second;
}

// Cuts off the line number: "a.yaml:12" becomes "a.yaml".
std::string_view FileOf(const std::string& origin) {
    return std::string_view(origin).substr(0, origin.rfind(':'));
}

/// Where a text built round parameters is to be blamed: on an argument written in another file, since a mistake in the
/// result is most likely made there, else on the text itself.
const Value& Blamed(std::string_view text, const Parameters& parameters, const Value& origin) {
    const std::string home = origin.Origin();
    while (!text.empty()) {
        const Mention mention = MentionAtStart(text);
        if (mention.name.empty()) {
            // Skips an escaped dollar sign whole, or the second one would seem to start a
            // parameter.
            text.remove_prefix(text.starts_with("$$") ? 2 : 1);
            continue;
        }
        if (const auto found = parameters.find(mention.name); found != parameters.end()) {
            const std::string there = found->second.Origin();
            if (!there.empty() && FileOf(there) != FileOf(home)) return found->second;
        }
        text.remove_prefix(mention.length);
    }
    return origin;
}

}  // namespace

std::string FillInText(std::string_view text, const Parameters& parameters, const Value& origin) {
    std::string result;
    while (!text.empty()) {
        if (const Mention mention = MentionAtStart(text); !mention.name.empty()) {
            // What is filled in is not searched again here, so a dollar sign inside an argument
            // stays as it is.
            result += LookUp(mention.name, parameters, origin).ToText();
            text.remove_prefix(mention.length);
        } else {
            result += text.front();
            text.remove_prefix(text.starts_with("$$") ? 2 : 1);
        }
    }
    return result;
}

Value FillIn(const Value& value, const Parameters& parameters) {
    Value filled = value;
    if (value.IsText()) {
        const Mention mention = MentionAtStart(value.AsText());
        // With `size` at 3, "$size" becomes the number 3, but "$size px" the text "3 px".
        const bool isWhole = !mention.name.empty() && mention.length == value.AsText().size();
        if (isWhole) return LookUp(mention.name, parameters, value);
        filled = Located(FillInText(value.AsText(), parameters, value), Blamed(value.AsText(), parameters, value));
    } else if (value.IsList()) {
        for (Value& item : filled.AsList()) item = FillIn(item, parameters);
    } else if (value.IsMap()) {
        for (auto& [key, member] : filled.AsMap()) {
            // A key has no place of its own, so its member is blamed for an unknown name.
            key = FillInText(key, parameters, member);
            member = FillIn(member, parameters);
        }
    }
    return filled;
}
