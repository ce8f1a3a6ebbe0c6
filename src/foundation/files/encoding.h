#pragma once

#include <string>
#include <string_view>

/// How a text is stored as bytes. In memory every text is UTF-8.
enum class Encoding { Utf8, Utf16, Utf16BigEndian, Latin1, Ascii };

/// A character that the encoding lacks becomes "?".
std::string EncodeText(std::string_view text, Encoding encoding);
/// A byte-order mark is dropped, and holds over `encoding`.
std::string DecodeText(std::string_view bytes, Encoding encoding);
