#pragma once

#include "engine/core/files.h"
#include "foundation/delegates.h"
#include "foundation/files/encoding.h"

/// Digests, checksums, LZMA files and two text ciphers. What reads a file throws std::runtime_error when it cannot.
/// The `Asyn` forms work on a thread of their own and call back on the main thread, unless the scene has gone by then.
namespace CryptUtils {

// MD5, as 32 upper-case hexadecimal digits.

std::string Md5(std::string_view bytes);
std::string Md5(std::string_view text, Encoding encoding);
std::string Md5FromFile(const Path& filePath);
void Md5Asyn(std::string bytes, ED_1Param<std::string> onFinished);
void Md5FromFileAsyn(const Path& filePath, ED_1Param<std::string> onFinished);

// CRC-32. In Base64 its least significant byte comes first.

int32_t CRC32(std::string_view bytes);
int32_t CRC32(std::string_view text, Encoding encoding);
int32_t CRC32FromFile(const Path& filePath);
std::string CRC32Base64(std::string_view bytes);
std::string CRC32Base64(std::string_view text, Encoding encoding);
std::string CRC32Base64FromFile(const Path& filePath);

// LZMA. A failure leaves `outFile` as it was.

void CompressFileLZMA(const Path& inFile, const Path& outFile);
void DecompressFileLZMA(const Path& inFile, const Path& outFile);
/// One of the two callbacks is given `key`; a failure is also logged.
void CompressFileLZMAAsyn(Path inFile, Path outFile, std::string key, ED_1Param<std::string> onFinished,
                          ED_1Param<std::string> onFailed = nullptr);
void DecompressFileLZMAAsyn(Path inFile, Path outFile, std::string key, ED_1Param<std::string> onFinished,
                            ED_1Param<std::string> onFailed = nullptr);
bool IsLZMACompressFile(const Path& filePath);

// Ciphers, in CBC mode, between a text and Base64. They throw std::invalid_argument for a key, a vector or a type's
// name that does not fit, and for a text that does not decrypt.

enum class EncryptType {
    /// Triple DES: a key of 16 or 24 characters, a vector of 8.
    C = 1,
    /// AES: a key of 16, 24 or 32 characters, a vector of 16.
    T,
    /// None.
    N,
};

std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv, std::string_view type);
std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv, std::string_view type);

}  // namespace CryptUtils
