/*
 * Converts text between UTF-8 and the other encodings with iconv. EncodeText and DecodeText both
 * go through Convert, which works in pieces of up to 4096 bytes and puts "?" for what cannot be
 * converted.
 */
#include "foundation/files/encoding.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <utility>

namespace {

/// By `Encoding`.
constexpr const char* CHARSETS[] = {"UTF-8", "UTF-16LE", "UTF-16BE", "ISO-8859-1", "ASCII"};
constexpr std::pair<std::string_view, Encoding> BYTE_ORDER_MARKS[] = {
    {"\xEF\xBB\xBF", Encoding::Utf8}, {"\xFF\xFE", Encoding::Utf16}, {"\xFE\xFF", Encoding::Utf16BigEndian}};

/// The length of the first character, or of what stands in its place.
size_t FirstCharacterBytes(std::string_view bytes, Encoding encoding) {
    // Bytes 0x80 to 0xBF continue a UTF-8 character, so the two bytes of "é" go together and leave
    // one "?". The limit at the end covers UTF-16 that stops in mid-unit.
    size_t length = encoding == Encoding::Utf16 || encoding == Encoding::Utf16BigEndian ? 2 : 1;
    while (encoding == Encoding::Utf8 && length < bytes.size() && (bytes[length] & 0xC0) == 0x80) ++length;
    return std::min(length, bytes.size());
}

std::string Convert(std::string_view source, Encoding from, Encoding to) {
    if (from == to) return std::string(source);
    const iconv_t converter = iconv_open(CHARSETS[static_cast<int>(to)], CHARSETS[static_cast<int>(from)]);
    std::string converted;
    while (!source.empty()) {
        std::array<char, 4096> piece;
        char* in = const_cast<char*>(source.data());
        char* out = piece.data();
        size_t inLeft = source.size(), outLeft = piece.size();
        // errno counts only after a failure. E2BIG means that the piece is full and the rest can
        // follow; any other failure stops at a character to be replaced.
        const bool pieceIsFull = iconv(converter, &in, &inLeft, &out, &outLeft) == SIZE_MAX && errno == E2BIG;
        converted.append(piece.data(), out);
        source.remove_prefix(source.size() - inLeft);
        if (source.empty() || pieceIsFull) continue;
        // This recursion goes one level deep, since each of these encodings has "?".
        converted += Convert("?", Encoding::Ascii, to);
        source.remove_prefix(FirstCharacterBytes(source, from));
    }
    iconv_close(converter);
    return converted;
}

}  // namespace

std::string EncodeText(std::string_view text, Encoding encoding) {
    return Convert(text, Encoding::Utf8, encoding);
}

std::string DecodeText(std::string_view bytes, Encoding encoding) {
    // No mark begins another, so their order does not matter.
    for (const auto& [mark, marked] : BYTE_ORDER_MARKS) {
        if (bytes.starts_with(mark)) return Convert(bytes.substr(mark.size()), marked, Encoding::Utf8);
    }
    return Convert(bytes, encoding, Encoding::Utf8);
}
