/*
 * Works out MD5 and CRC-32 of bytes, of texts in a chosen encoding and of files. The text forms
 * encode first and then go the way of the bytes. Md5FromFile and CRC32FromFile feed pieces into a
 * running value, so a file gives the same answer as its bytes in memory. The Asyn forms compute on
 * a WorkerThread.
 */
#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "engine/core/staged_file.h"
#include "foundation/crypt/base64.h"
#include "foundation/crypt/crypt_utils.h"
#include "foundation/crypt/worker_thread.h"

namespace CryptUtils {
namespace {

// Add may be called any number of times, then Finish once, as it ends the digest.
class Md5Digest {
public:
    Md5Digest() { EVP_DigestInit(context.get(), EVP_md5()); }

    void Add(std::string_view bytes) { EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()); }

    std::string Finish() {
        std::array<uint8_t, 16> digest{};
        EVP_DigestFinal(context.get(), digest.data(), nullptr);
        // Two digits for each byte keep the length at 32: 0x0A gives "0A".
        return fmt::format("{:02X}", fmt::join(digest, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

void ForEachPiece(const Path& filePath, const std::function<void(std::string_view)>& take) {
    std::ifstream file = OpenForReading(filePath);
    // The buffer is reused, so `take` must not keep the view. A file of 100000 bytes comes as
    // 65536 and 34464; the read after that counts 0 and ends the loop.
    std::string piece(64 << 10, '\0');
    while (const size_t count = file.read(piece.data(), std::ssize(piece)).gcount()) take({piece.data(), count});
}

uLong ContinueCrc(uLong crc, std::string_view bytes) {
    return crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string InBase64(int32_t crc) {
    std::string bytes;
    // Lowest byte first on any machine: 0x12345678 gives 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(crc >> shift);
    return base64::Encode(bytes);
}

}  // namespace

std::string Md5(std::string_view bytes) {
    Md5Digest digest;
    digest.Add(bytes);
    return digest.Finish();
}

std::string Md5(std::string_view text, Encoding encoding) {
    return Md5(EncodeText(text, encoding));
}

std::string Md5FromFile(const Path& filePath) {
    Md5Digest digest;
    ForEachPiece(filePath, [&](std::string_view piece) { digest.Add(piece); });
    return digest.Finish();
}

void Md5Asyn(std::string bytes, ED_1Param<std::string> onFinished) {
    WorkerThread::Run(
        "__MD5Thread__", [bytes = std::move(bytes)] { return Md5(bytes); },
        [onFinished](std::future<std::string>& digest) {
            if (onFinished) onFinished(digest.get());
        });
}

void Md5FromFileAsyn(const Path& filePath, ED_1Param<std::string> onFinished) {
    std::string bytes;
    // The file is read here, on the calling thread; only the digest is left to the worker.
    ForEachPiece(filePath, [&](std::string_view piece) { bytes += piece; });
    Md5Asyn(std::move(bytes), std::move(onFinished));
}

int32_t CRC32(std::string_view bytes) {
    // From 0x80000000 on the result is negative: 0xCBF43926 becomes -873187034.
    return static_cast<int32_t>(ContinueCrc(0, bytes));
}

int32_t CRC32(std::string_view text, Encoding encoding) {
    return CRC32(EncodeText(text, encoding));
}

int32_t CRC32FromFile(const Path& filePath) {
    uLong crc = 0;
    ForEachPiece(filePath, [&](std::string_view piece) { crc = ContinueCrc(crc, piece); });
    return static_cast<int32_t>(crc);
}

std::string CRC32Base64(std::string_view bytes) {
    return InBase64(CRC32(bytes));
}

std::string CRC32Base64(std::string_view text, Encoding encoding) {
    return InBase64(CRC32(text, encoding));
}

std::string CRC32Base64FromFile(const Path& filePath) {
    return InBase64(CRC32FromFile(filePath));
}

}  // namespace CryptUtils
