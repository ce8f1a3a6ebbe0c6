/*
 * Turns JSON text into a `Value` and back. Reading follows the parser's events: open containers
 * wait on a stack, a finished value goes into the container on top, and the outermost value ends
 * up in `root`. Malformed text throws `DataError`. Writing copies the `Value` into a JSON tree by
 * recursion and dumps that.
 */
#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace {

using Json = nlohmann::ordered_json;

/// Builds a `Value` straight from the parser's events.
class Builder : public nlohmann::json_sax<Json> {
public:
    Value root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    bool number_unsigned(uint64_t number) override {
        // Above INT64_MAX a double has the range but not all the digits: 9223372036854775809
        // becomes 9223372036854775808.
        return number <= INT64_MAX ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Map()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The member starts with an empty value, which the next `Put` at this level fills in.
        open.back().AsMap().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        throw DataError(error.what());
    }

private:
    static constexpr size_t MAX_DEPTH = 200;

    bool Put(Value value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsList()) {
            open.back().AsList().push_back(std::move(value));
        } else {
            open.back().AsMap().back().value = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        // 200 containers may be open at once; the 201st throws.
        if (open.size() == MAX_DEPTH) throw DataError("the JSON is nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // A container joins its parent only when complete: for {"a":[1]} the list takes 1, leaves
        // the stack and becomes the value of "a".
        Value container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Value> open;
};

Json Convert(const Value& value) {
    if (value.IsNull()) return nullptr;
    if (value.IsBool()) return value.AsBool();
    if (value.IsInt()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsText()) return value.AsText();
    // Typed at once, since an untouched `Json` is null and an empty list would be written as that.
    Json json = value.IsList() ? Json::array() : Json::object();
    if (value.IsList()) {
        for (const Value& element : value.AsList()) json.push_back(Convert(element));
    } else {
        for (const auto& [key, member] : value.AsMap()) json[key] = Convert(member);
    }
    return json;
}

}  // namespace

Value Value::FromJson(std::string_view json) {
    Builder builder;
    Json::sax_parse(json, &builder);
    return std::move(builder.root);
}

std::string Value::ToJson(int indent) const {
    // Invalid UTF-8 becomes replacement characters; the default handler would throw.
    return Convert(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}
