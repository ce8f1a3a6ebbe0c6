/*
 * Writes objects, arrays and single values as JSON. WriteValue picks the form by the kind of
 * value, and a nested container's Write comes back to WriteValue for its entries, with the indent
 * of their line. Objects and arrays share WriteEntries for commas and line breaks.
 * JSONObject::ToString goes another way and joins its entries through ValueToString, always
 * compact.
 */
#include <fmt/core.h>

#include <functional>
#include <sstream>

#include "engine/ui/text/utf8.h"
#include "foundation/json/json_array.h"
#include "foundation/json/json_object.h"

namespace {

// Paired by place with ESCAPES, which holds the sign to write after the backslash.
constexpr std::u32string_view ESCAPED = U"\"\\\b\t\n\f\r";
constexpr std::string_view ESCAPES = "\"\\btnfr";

bool IsTypographic(char32_t letter) {
    // U+2028, a line break to older JavaScript, lies in the second range; é, at 0xE9, lies in
    // neither.
    return (letter >= 0x80 && letter < 0xA0) || (letter >= 0x2000 && letter < 0x2100);
}

std::string Quoted(std::string_view text, bool escapeTypographic) {
    std::string quoted = "\"";
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t letter = utf8::TakeLetter(text);
        if (const size_t known = ESCAPED.find(letter); known != std::u32string_view::npos) {
            quoted += {'\\', ESCAPES[known]};
        } else if (letter < ' ' || (escapeTypographic && IsTypographic(letter))) {
            quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(letter));
        } else {
            // "</" is written as "<\/", so that a text holding "</script>" cannot end a script
            // element in a page. JSONTokener reads it back as a plain slash.
            if (letter == '/' && quoted.back() == '<') quoted += '\\';
            // TakeLetter has shortened `text`, so the difference in size is the letter's own
            // bytes, copied unchanged.
            quoted += rest.substr(0, rest.size() - text.size());
        }
    }
    return quoted + '"';
}

/// `writeEntry` is given the entry's index and the indent of its line.
void WriteEntries(std::ostream& writer, int count, int indentFactor, int indent,
                  const std::function<void(int, int)>& writeEntry) {
    // A single entry stays on the bracket's line and keeps the indent; with no entries nothing is
    // written between the brackets.
    if (count == 1) writeEntry(0, indent);
    if (count <= 1) return;
    const char* lineBreak = indentFactor > 0 ? "\n" : "";
    for (int index = 0; index < count; ++index) {
        // The comma ends the previous line. With a factor of 2, the values 1 and 2 give a line
        // break, "  1,", "  2" and a last line break before the closing bracket.
        writer << (index > 0 ? "," : "") << lineBreak;
        JSONObject::Indent(writer, indent + indentFactor);
        writeEntry(index, indent + indentFactor);
    }
    writer << lineBreak;
    JSONObject::Indent(writer, indent);
}

/// Writes whichever kind of value it is given.
struct ValueWriter {
    void operator()(JSONObject::Null) const { writer << "null"; }
    void operator()(bool flag) const { writer << (flag ? "true" : "false"); }
    void operator()(int number) const { writer << JSONObject::NumberToString(number); }
    void operator()(double number) const { writer << fmt::format("{}", number); }
    void operator()(const std::string& text) const { JSONObject::Quote(text, writer); }
    // Goes out as it is, without quotes or escapes, so ToJSONString has to return finished JSON.
    void operator()(const std::shared_ptr<JSONString>& custom) const { writer << custom->ToJSONString(); }
    // Serves objects and arrays. For JSONString the plain overload above is preferred to the
    // template.
    template <class Container>
    void operator()(const std::shared_ptr<Container>& nested) const {
        nested->Write(writer, indentFactor, indent);
    }

    std::ostream& writer;
    int indentFactor;
    int indent;
};

}  // namespace

std::string JSONObject::Quote(std::string_view text) {
    return Quoted(text, false);
}

void JSONObject::Quote(std::string_view text, std::ostream& writer) {
    writer << Quoted(text, true);
}

void JSONObject::Indent(std::ostream& writer, int indent) {
    // A negative count would turn into a huge unsigned length, hence the lower bound.
    writer << std::string(std::max(indent, 0), ' ');
}

void JSONObject::WriteValue(std::ostream& writer, const JSONValue& value, int indentFactor, int indent) {
    std::visit(ValueWriter{writer, indentFactor, indent}, value);
}

std::string JSONObject::ValueToString(const JSONValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Quote(*text);
    // Texts directly in an object thus get the lighter Quote, while those in an array go through
    // Write and have typographic signs escaped too.
    if (const auto* object = std::get_if<std::shared_ptr<JSONObject>>(&value)) return (*object)->ToString();
    std::ostringstream writer;
    WriteValue(writer, value, 0, 0);
    return writer.str();
}

std::string JSONObject::ToString() const {
    std::string entries;
    for (const std::string& key : GetKeys()) {
        entries += (entries.empty() ? "" : ",") + Quote(key) + ":" + ValueToString(Get(key));
    }
    return "{" + entries + "}";
}

void JSONObject::Write(std::ostream& writer, int indentFactor, int indent) const {
    const std::vector<std::string> keys = GetKeys();
    writer << '{';
    WriteEntries(writer, Length(), indentFactor, indent, [&](int index, int lineIndent) {
        writer << Quote(keys[index]) << (indentFactor > 0 ? ": " : ":");
        WriteValue(writer, Get(keys[index]), indentFactor, lineIndent);
    });
    writer << '}';
}

std::string JSONArray::ToString(int indentFactor) const {
    std::ostringstream writer;
    Write(writer, indentFactor, 0);
    return writer.str();
}

void JSONArray::Write(std::ostream& writer, int indentFactor, int indent) const {
    writer << '[';
    WriteEntries(writer, Length(), indentFactor, indent, [&](int index, int lineIndent) {
        JSONObject::WriteValue(writer, myArrayList[index], indentFactor, lineIndent);
    });
    writer << ']';
}
