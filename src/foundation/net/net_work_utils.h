#pragma once

#include <optional>
#include <string>

namespace NetWorkUtils {

enum class ADDRESSFAM { IPv4, IPv6 };

/// The machine's last address of that family, loopback included; empty when it has none, and none when the system does
/// not know the family.
std::optional<std::string> GetIP(ADDRESSFAM family);

}  // namespace NetWorkUtils
