#pragma once

#include <string>
#include <vector>

namespace Marrowfen {

struct SavedDataParserPair {
    std::string k;
    std::string v;
};

/// The three files behind `SavedData`.
namespace save_file {

using Pairs = std::vector<SavedDataParserPair>;

bool Exists();
/// The pairs of the first readable one of the main, temporary and backup files.
Pairs Read();
/// Writes the temporary file, reads it back and only then swaps it in. Throws std::system_error.
void Write(const Pairs& pairs);
void Delete();

}  // namespace save_file
}  // namespace Marrowfen
