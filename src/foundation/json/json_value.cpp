/*
 * Turns values into plain text, and picks letters out of UTF-8 text by counting letters instead of
 * bytes.
 */
#include "foundation/json/json_value.h"

#include "engine/ui/text/utf8.h"
#include "foundation/json/json_object.h"

std::string TextOf(const JSONValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    // ValueToString would put quotes around a text, hence the separate case.
    return text ? *text : JSONObject::ValueToString(value);
}

std::string CharAtExtention::CharAt(std::string_view text, int index) {
    if (index < 0) return {};
    text.remove_prefix(utf8::BytesOf(text, index));
    return std::string(text.substr(0, utf8::BytesOf(text, 1)));
}
