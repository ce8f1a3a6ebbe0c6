#pragma once

#include <cstdint>
#include <iosfwd>

/// The single-file LZMA format: five property bytes, the decoded length in eight, then the stream. Both work in
/// constant memory, on any thread, and throw std::runtime_error when they fail.
namespace lzma {

/// `length` is that of all that `plain` has to give.
void Encode(std::istream& plain, uint64_t length, std::ostream& packed);
void Decode(std::istream& packed, std::ostream& plain);

}  // namespace lzma
