#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Data that is not what its reader expects. The message starts with the data's file and line when they are known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tree of plain data, as JSON and YAML hold it. Maps keep their order.
class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    using Map = std::vector<Member>;

    Value() = default;
    Value(std::nullptr_t);
    Value(bool flag);
    Value(std::integral auto number);
    /// Keeps the float's shortest spelling: 0.1f is written as 0.1.
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Map map);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Throws `DataError` on text that is not JSON or is nested absurdly deep.
    static Value FromJson(std::string_view json);
    /// On one line, unless `indent` is 0 or more.
    std::string ToJson(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
    bool IsBool() const { return std::holds_alternative<bool>(data); }
    bool IsInt() const { return std::holds_alternative<int64_t>(data); }
    bool IsNumber() const { return IsInt() || std::holds_alternative<double>(data); }
    bool IsText() const { return std::holds_alternative<std::string>(data); }
    bool IsList() const { return std::holds_alternative<List>(data); }
    bool IsMap() const { return std::holds_alternative<Map>(data); }

    // These throw `DataError` on a value of another kind. Null reads as an empty list or map.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;
    List& AsList();
    Map& AsMap();
    /// Text as it is, anything else as JSON.
    std::string ToText() const;

    /// A map's member; none when it is absent or this is no map.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// A map's member; null when it is absent.
    const Value& operator[](std::string_view key) const;
    /// Adds or replaces a member, and returns it.
    Value& Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    /// Records where the value was written, for messages.
    void SetOrigin(std::string_view fileName, int lineNumber);
    /// "file:line", or empty.
    std::string Origin() const;
    /// Throws a `DataError` that points at this value.
    [[noreturn]] void Fail(std::string_view message) const;

    /// Origins do not count.
    bool operator==(const Value& other) const;

private:
    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> data;
    const std::string* file = nullptr;
    int line = 0;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

// Defined once `Member` is complete, which some compilers need before they can destroy `data`.
inline Value::Value(std::nullptr_t) {}
inline Value::Value(bool flag) : data(flag) {}
inline Value::Value(std::integral auto number) : data(static_cast<int64_t>(number)) {}
inline Value::Value(double number) : data(number) {}
inline Value::Value(const char* text) : data(std::string(text)) {}
inline Value::Value(std::string_view text) : data(std::string(text)) {}
inline Value::Value(std::string text) : data(std::move(text)) {}
