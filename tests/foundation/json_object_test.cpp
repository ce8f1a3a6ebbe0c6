/*
 * Feeds the parser loose, broken and mixed-type JSON and compares what it writes back, the start
 * of the error it throws, or the value a getter converts. The cases are tables, so a new rule
 * usually needs just one more row.
 */
#include "foundation/json/json_object.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(JsonObject, ReadsLenientlyAndWritesPlainJson) {
    // Numbers follow their prefix: 0x1F is 31 and 010 is octal 8, while 09 can't be octal and
    // becomes 9. 99999999999 doesn't fit in 32 bits and stays text, and so do bare words, true
    // among them. An empty place between commas becomes null, but a trailing comma adds nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"{a:1; 'b':'x', c:0x1F, d:010, e:1.5e2, f:true,}", R"({"a":1,"b":"x","c":31,"d":8,"e":150,"f":"true"})"},
        {"{z:[1,,2], y:[1,2,], 7:[]}", R"({"z":[1,null,2],"y":[1,2],"7":[]})"},
        {"{a:0.5, b:09, c:+3, d:99999999999, e:two words }",
         R"({"a":0.5,"b":9,"c":3,"d":"99999999999","e":"two words"})"},
        {R"({a:"\u72ec\ud83e\udd84 角\t\u0001</"})", R"({"a":"独🦄 角\t\u0001<\/"})"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(JSONObject(text).ToString(), written);

    std::ostringstream indented;
    // An object with a single key stays on one line even when indenting is on.
    JSONObject("{a:[1,2], b:{c:'\u2028'}}").Write(indented, 2, 0);
    EXPECT_EQ(indented.str(), "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {\"c\": \"\\u2028\"}\n}");
}

TEST(JsonObject, AMistakeSaysWhatAndWhere) {
    // Positions count characters, not bytes: four before the text and two in it make 6. A million
    // open brackets must end in an exception, not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "A JSONObject text must begin with '{'"},
        {"{", "A JSONObject text must end with '}'"},
        {"{a:1,a:2}", "Duplicate key \"a\""},
        {"{a=1}", "Expected a ':' after a key"},
        {"{a:}", "Missing value"},
        {"{a:[1;2]}", "Expected a ',' or ']'"},
        {"{a:[1,", "Missing value"},
        {"{a:'角角", "Unterminated string at character 6"},
        {"{a:'\\q'}", "Illegal escape."},
        {"{a:'\\u12", "Substring bounds error"},
        {"{a:" + std::string(1'000'000, '['), "Nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        // The braces matter: with parentheses the statement would declare a variable named text
        // instead of parsing.
        EXPECT_THAT(([&, text = text] { JSONObject{text}; }), ThrowsMessage<JSONException>(StartsWith(message)));
    }
}

TEST(JsonObject, GettersConvertBetweenKindsOrNameTheKey) {
    const JSONObject reply("{text:'12', half:2.5, huge:1e30, word:x, yes:TRUE, inner:{n:0}}");
    EXPECT_EQ(reply.GetInt("text"), 12);
    // The fraction is cut off, but a number beyond the range of int, such as huge below, is
    // refused.
    EXPECT_EQ(reply.GetInt("half"), 2);
    EXPECT_EQ(reply.GetFloat("half"), 2.5f);
    EXPECT_TRUE(reply.GetBool("yes"));
    EXPECT_FALSE(reply.GetJSONObject("inner").GetBool("n"));
    EXPECT_EQ(reply.GetString("inner"), R"({"n":0})");

    const auto fails = [](const char* message) { return ThrowsMessage<JSONException>(StartsWith(message)); };
    EXPECT_THAT([&] { reply.GetInt("none"); }, fails("JSONObject[\"none\"] not found."));
    EXPECT_THAT([&] { reply.GetInt("word"); }, fails("JSONObject[\"word\"] is not an int."));
    EXPECT_THAT([&] { reply.GetInt("huge"); }, fails("JSONObject[\"huge\"] is not an int."));
    EXPECT_THAT([&] { reply.GetFloat("word"); }, fails("JSONObject[\"word\"] is not an Float."));
    EXPECT_THAT([&] { reply.GetJSONObject("text"); }, fails("JSONObject[\"text\"] is not a JSONObject."));
}

}  // namespace
