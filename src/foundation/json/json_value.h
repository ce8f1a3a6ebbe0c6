#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

class JSONArray;
class JSONObject;

/// A value that writes itself.
class JSONString {
public:
    virtual ~JSONString() = default;
    virtual std::string ToJSONString() const = 0;
};

/// What an object or an array holds. The first alternative is JSON's null.
using JSONValue = std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<JSONObject>,
                               std::shared_ptr<JSONArray>, std::shared_ptr<JSONString>>;

/// A text as it is, anything else as compact JSON.
std::string TextOf(const JSONValue& value);

namespace CharAtExtention {

/// The letter at that place; empty when there is none.
std::string CharAt(std::string_view text, int index);

}  // namespace CharAtExtention
