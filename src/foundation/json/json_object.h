#pragma once

#include <ostream>

#include "foundation/json/json_tokener.h"
#include "foundation/json/map.h"

/// The keyed values of a server's reply. Reading is lenient: bare words, single quotes, semicolons and a trailing
/// separator are taken, and true, false and null stay texts. Whatever fails throws `JSONException`.
class JSONObject {
public:
    using Null = std::monostate;

    JSONObject() = default;
    explicit JSONObject(std::string text);
    explicit JSONObject(JSONTokener& tokener) { Read(tokener); }

    bool HasKey(const std::string& key) const { return Opt(key) != nullptr; }
    std::vector<std::string> GetKeys() const { return map.GetKeys(); }
    int Length() const { return map.GetSize(); }

    /// Null when the key is absent.
    const JSONValue* Opt(const std::string& key) const { return map.Get(key); }
    const JSONValue& Get(const std::string& key) const;
    // These convert between texts, numbers and truth values.
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::string GetString(const std::string& key) const { return TextOf(Get(key)); }
    const JSONObject& GetJSONObject(const std::string& key) const;

    /// The key must be new; with no value it is removed.
    void Put(const std::string& key, std::optional<JSONValue> value);
    /// The same, but with no value nothing happens.
    void PutOnce(const std::string& key, std::optional<JSONValue> value);
    void Remove(const std::string& key) { map.Remove(key); }

    /// A bare word as a hexadecimal, octal or decimal int, as a double, or else as text.
    static JSONValue StringToValue(std::string_view word);

    // Writing. With an `indentFactor` above 0, each of several entries gets a line of its own.

    std::string ToString() const;
    void Write(std::ostream& writer, int indentFactor, int indent) const;
    static void WriteValue(std::ostream& writer, const JSONValue& value, int indentFactor, int indent);
    static std::string ValueToString(const JSONValue& value);
    static std::string NumberToString(int number) { return std::to_string(number); }
    static std::string Quote(std::string_view text);
    /// Also escapes the invisible and typographic signs that some readers stumble over.
    static void Quote(std::string_view text, std::ostream& writer);
    static void Indent(std::ostream& writer, int indent);

private:
    void Read(JSONTokener& tokener);

    Map<std::string, JSONValue> map;
};
