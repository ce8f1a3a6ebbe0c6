#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base64 {

std::string Encode(std::string_view bytes);
/// None for a text that is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace base64
