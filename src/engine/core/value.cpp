/*
 * Holds a tree of plain data in a variant, with an optional origin for messages. The typed readers
 * go through `Expect`, which returns what is held or throws through `Fail` with that origin. Maps
 * are vectors of members, so a lookup walks them in order. Reading a null as a list or map gives a
 * shared empty one, while the non-const forms turn the null itself into a container.
 */
#include "engine/core/value.h"

#include <fmt/core.h>

#include <cmath>
#include <mutex>
#include <set>
#include <utility>

#include "engine/core/text.h"

Value::Value(float number) : data(text::ToDouble(fmt::format("{}", number)).value_or(number)) {}
Value::Value(List list) : data(std::move(list)) {}
Value::Value(Map map) : data(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    // The copy is complete before anything here changes, so a copy that throws leaves this value
    // whole.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // `other` may be one of this value's own members.
    Value taken(std::move(other));
    // The old data leaves with `taken` at the end of the function. Destroying it earlier would
    // destroy `other` too when that is a member of it.
    data.swap(taken.data);
    file = taken.file;
    line = taken.line;
    return *this;
}

template <class T>
const T& Value::Expect(std::string_view kind) const {
    constexpr size_t LONGEST_QUOTE = 60;
    if (const T* held = std::get_if<T>(&data)) return *held;
    Fail(fmt::format("expected {}, found {}", kind, ToJson().substr(0, LONGEST_QUOTE)));
}

bool Value::AsBool() const {
    return Expect<bool>("true or false");
}

int Value::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Fail(fmt::format("{} is too large", number));
    return static_cast<int>(number);
}

int64_t Value::AsInt64() const {
    constexpr double LARGEST_EXACT = 9e15;
    const double* real = std::get_if<double>(&data);
    // Below this limit doubles hold whole numbers exactly, so 3.0 reads as 3. 3.5, infinities and
    // NaN fall through to `Expect`, which throws.
    if (real && std::trunc(*real) == *real && std::abs(*real) < LARGEST_EXACT) return static_cast<int64_t>(*real);
    return Expect<int64_t>("a whole number");
}

double Value::AsDouble() const {
    return IsInt() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& Value::AsText() const {
    return Expect<std::string>("text");
}

const Value::List& Value::AsList() const {
    static const List empty;
    return IsNull() ? empty : Expect<List>("a list");
}

const Value::Map& Value::AsMap() const {
    static const Map empty;
    return IsNull() ? empty : Expect<Map>("a map");
}

Value::List& Value::AsList() {
    if (IsNull()) data = List();
    // The cast is sound because this value is not const, and a null has just become a list, so the
    // shared empty one is never handed out for writing.
    return const_cast<List&>(std::as_const(*this).AsList());
}

Value::Map& Value::AsMap() {
    if (IsNull()) data = Map();
    return const_cast<Map&>(std::as_const(*this).AsMap());
}

std::string Value::ToText() const {
    return IsText() ? AsText() : ToJson();
}

const Value* Value::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const Member& member : AsMap()) {
        // With duplicate keys the first wins. The pointer leads into the map's vector and lasts
        // only until members are added or removed.
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    static const Value null;
    const Value* member = Find(key);
    return member ? *member : null;
}

Value& Value::Set(std::string_view key, Value value) {
    // A replaced member keeps its place in the order; a new one goes last. `AsMap` makes a map of
    // a null and throws for other kinds.
    if (Value* member = Find(key)) return *member = std::move(value);
    return AsMap().emplace_back(Member{std::string(key), std::move(value)}).value;
}

void Value::Erase(std::string_view key) {
    std::erase_if(AsMap(), [&](const Member& member) { return member.key == key; });
}

void Value::SetOrigin(std::string_view fileName, int lineNumber) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> fileNames;
    const std::lock_guard lock(mutex);
    // A set never moves its elements, and none is erased here, so the pointer stays valid while
    // values share one copy of each file name. The lock covers the set, which all values use.
    file = &*fileNames.emplace(fileName).first;
    line = lineNumber;
}

std::string Value::Origin() const {
    return file ? fmt::format("{}:{}", *file, line) : "";
}

void Value::Fail(std::string_view message) const {
    throw DataError(file ? fmt::format("{}: {}", Origin(), message) : std::string(message));
}

bool Value::operator==(const Value& other) const {
    // An integer and a double compare as doubles, so 1 equals 1.0. The variant alone would call
    // them different because their kinds differ.
    if (IsNumber() && other.IsNumber() && IsInt() != other.IsInt()) return AsDouble() == other.AsDouble();
    return data == other.data;
}
