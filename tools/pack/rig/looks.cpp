/*
 * Works out the looks that a rig's skins wear. Overlay layers definitions into one palette and one
 * set of choices, and ReadSkins pairs each skin's name with the result. Look::Candidates later
 * uses the choices to turn an attachment's name into names of drawings.
 */
#include "pack/rig/looks.h"

#include <fmt/core.h>

#include "engine/core/text.h"

namespace rigs {
namespace {

constexpr const char* DEFAULT = "default";

void Overlay(Look& look, const Source& source, const std::string& name, const Value& mention, size_t depth = 0) {
    const Value* definition = source.looks.Find(name);
    // The default look is optional, so its absence is no fault.
    if (!definition && name == DEFAULT) return;
    if (!definition) mention.Fail(fmt::format("unknown look '{}'", name));
    if (depth > source.looks.AsMap().size()) mention.Fail("this look is like itself");
    // The look that this one is like goes in first, so that its own entries overwrite the
    // inherited ones.
    if (const Value* like = definition->Find("like")) Overlay(look, source, like->AsText(), *like, depth + 1);

    for (const auto& [key, value] : definition->AsMap()) {
        // In YAML an unquoted # after a space starts a comment, so such a colour arrives as null.
        if (value.IsNull()) value.Fail(fmt::format("'{}' has no value; a colour needs quotes", key));
        const std::string spelled = value.ToText();
        if (spelled.starts_with('#')) {
            // Called only for its check; the palette keeps the colour as text.
            ReadColor(value);
            look.colors[key] = spelled;
        } else {
            look.choices[key] = spelled;
        }
    }
}

Look ReadLook(const Source& source, const std::string& name, const Value& mention) {
    Look look{.name = name};
    Overlay(look, source, DEFAULT, mention);
    Overlay(look, source, name, mention);
    // Set last, so `$look` gives the look's own name whatever the definitions say.
    look.choices["look"] = name;
    return look;
}

/// A choice that the look lacks is left as it is spelled, so that no drawing matches and the message shows it.
std::string FillInChoices(const std::string& pattern, const Look& look) {
    const std::vector<std::string> pieces = text::Split(pattern, "$");
    std::string name = pieces.front();
    for (size_t i = 1; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        // A choice's name ends at the first character that is no letter or digit. With `look` as
        // "red", "arm_$look_up" becomes "arm_red_up".
        const auto end = std::ranges::find_if_not(piece, [](unsigned char letter) { return std::isalnum(letter); });
        const auto choice = look.choices.find(std::string(piece.begin(), end));
        if (choice == look.choices.end()) return pattern;
        // One choice of `none` empties the whole name, not just its part.
        if (choice->second == "none") return "";
        name += choice->second + std::string(end, piece.end());
    }
    return name == "none" ? "" : name;
}

}  // namespace

std::vector<std::string> Look::Candidates(const std::string& attachment) const {
    // With `look` as "red", "hat_$look|hat" gives "hat_red" and then "hat".
    std::vector<std::string> names = text::Split(attachment, "|");
    for (std::string& candidate : names) candidate = FillInChoices(candidate, *this);
    return names;
}

std::vector<SkinPlan> ReadSkins(const Source& source) {
    std::vector<SkinPlan> skins;
    for (const auto& [name, look] : source.skins.AsMap())
        skins.push_back({name, ReadLook(source, look.AsText(), look)});
    // Listed skins win; otherwise each look but the default is a skin, and failing that the
    // default stands alone, so the result is never empty.
    if (!skins.empty()) return skins;
    for (const auto& [name, look] : source.looks.AsMap()) {
        if (name != DEFAULT) skins.push_back({name, ReadLook(source, name, look)});
    }
    if (skins.empty()) skins.push_back({DEFAULT, ReadLook(source, DEFAULT, source.root)});
    return skins;
}

}  // namespace rigs
