/*
 * Encrypts a text into Base64 and turns it back. Encrypt scrambles, runs the cipher and encodes;
 * Decrypt takes the same steps backwards, so a change to one needs its mirror in the other.
 * RunCipher serves both directions, and CipherFor picks the algorithm from the type and the byte
 * lengths of key and vector.
 */
#include <openssl/evp.h>

#include "engine/core/names.h"
#include "foundation/crypt/base64.h"
#include "foundation/crypt/crypt_utils.h"

namespace CryptUtils {
namespace {

// The values matter: OpenSSL takes 0 for decryption and 1 for encryption.
enum Direction { DECRYPT, ENCRYPT };

/// Its own inverse. It only hides the text's patterns from the cipher; the secret is the caller's key.
std::string Scramble(std::string bytes, EncryptType type) {
    constexpr char C_MASKS[] = {0x35, 0x6A}, T_MASKS[] = {0x4D, 0x17};
    const char* masks = type == EncryptType::C ? C_MASKS : T_MASKS;
    for (size_t index = 0; index < bytes.size(); ++index) bytes[index] ^= masks[index % 2];
    return bytes;
}

// The key lengths within a family differ, so at most one cipher fits: for T, a key of 24 bytes and
// a vector of 16 give AES-192. Whatever is not C counts as T here, so callers test IsCipher first.
const EVP_CIPHER* CipherFor(EncryptType type, std::string_view key, std::string_view iv) {
    const auto ciphers = type == EncryptType::C ? std::vector{EVP_des_ede_cbc(), EVP_des_ede3_cbc()}
                                                : std::vector{EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()};
    for (const EVP_CIPHER* cipher : ciphers) {
        if (EVP_CIPHER_key_length(cipher) == std::ssize(key) && EVP_CIPHER_iv_length(cipher) == std::ssize(iv)) {
            return cipher;
        }
    }
    throw std::invalid_argument("the key or the vector has the wrong length");
}

std::string RunCipher(Direction direction, std::string_view source, std::string_view pw, std::string_view iv,
                      EncryptType type) {
    const std::string key = EncodeText(pw, Encoding::Ascii), vector = EncodeText(iv, Encoding::Ascii);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const auto bytesOf = [](std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); };
    // Padding adds up to one block in encryption: 20 bytes under AES give a body of 16 and a tail
    // of 16. Decrypting those 32 gives 16 and 4, hence the cut to body + tail.
    std::vector<uint8_t> result(source.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0, tail = 0;
    // The steps stop at the first failure. In decryption the last one checks the padding, so a cut
    // text or, usually, a wrong key shows there.
    if (!EVP_CipherInit(context.get(), CipherFor(type, key, vector), bytesOf(key), bytesOf(vector), direction) ||
        !EVP_CipherUpdate(context.get(), result.data(), &body, bytesOf(source), static_cast<int>(source.size())) ||
        !EVP_CipherFinal(context.get(), result.data() + body, &tail)) {
        throw std::invalid_argument("the text does not go with that key");
    }
    return {result.begin(), result.begin() + body + tail};
}

bool IsCipher(EncryptType type) {
    return type == EncryptType::C || type == EncryptType::T;
}

EncryptType TypeNamed(std::string_view name) {
    const auto type = EnumFromName<EncryptType>(name);
    if (!type) throw std::invalid_argument("there is no cipher \"" + std::string(name) + "\"");
    return *type;
}

}  // namespace

std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type) {
    // N passes the text through unchanged; another type that is no cipher gives an empty text and
    // no exception.
    if (!IsCipher(type)) return type == EncryptType::N ? std::string(content) : "";
    return base64::Encode(RunCipher(ENCRYPT, Scramble(std::string(content), type), pw, iv, type));
}

std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type) {
    if (!IsCipher(type)) return type == EncryptType::N ? std::string(content) : "";
    const auto bytes = base64::Decode(content);
    if (!bytes) throw std::invalid_argument("the text is not Base64");
    return Scramble(RunCipher(DECRYPT, *bytes, pw, iv, type), type);
}

std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv, std::string_view type) {
    return Encrypt(content, pw, iv, TypeNamed(type));
}

std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv, std::string_view type) {
    return Decrypt(content, pw, iv, TypeNamed(type));
}

}  // namespace CryptUtils
