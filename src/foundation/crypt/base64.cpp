#include "foundation/crypt/base64.h"

#include <openssl/evp.h>

namespace base64 {
namespace {

/// Runs one of OpenSSL's two block functions, which take and give the same kinds of thing.
std::optional<std::string> Recode(decltype(&EVP_EncodeBlock) recode, std::string_view source) {
    std::string result(source.size() * 2 + 4, '\0');
    const int length = recode(reinterpret_cast<uint8_t*>(result.data()),
                              reinterpret_cast<const uint8_t*>(source.data()), static_cast<int>(source.size()));
    if (length < 0) return std::nullopt;
    result.resize(length);
    return result;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    return *Recode(EVP_EncodeBlock, bytes);
}

std::optional<std::string> Decode(std::string_view text) {
    auto bytes = Recode(EVP_DecodeBlock, text);
    // OpenSSL decodes the padding as zero bytes.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (!bytes || bytes->size() < padding) return std::nullopt;
    return bytes->substr(0, bytes->size() - padding);
}

}  // namespace base64
