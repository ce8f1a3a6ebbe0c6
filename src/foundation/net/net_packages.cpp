#include "foundation/net/net_packages.h"

#include <fmt/core.h>

#include "engine/core/text.h"

namespace YUVEX {
namespace {

template <class T>
T Required(std::optional<T> value, std::string_view text, const char* kind) {
    if (!value) throw DataError(fmt::format("expected {}, found \"{}\"", kind, text));
    return *value;
}

}  // namespace

double StringConvertPackege::To_double(std::string_view text) {
    return Required(text::ToDouble(text), text, "a number");
}

bool StringConvertPackege::To_bool(std::string_view text) {
    const std::string word = text::Lower(text::Trim(text));
    return Required(word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt, text, "a bool");
}

uint8_t StringConvertPackege::To_byte(std::string_view text) {
    const int number = To_int(text);
    return Required(number >= 0 && number <= UINT8_MAX ? std::optional(number) : std::nullopt, text, "a byte");
}

int64_t StringConvertPackege::To_long(std::string_view text) {
    return Required(text::ToInt64(text), text, "a whole number");
}

int StringConvertPackege::To_int(std::string_view text) {
    return Required(text::ToInt(text), text, "a whole number");
}

}  // namespace YUVEX
