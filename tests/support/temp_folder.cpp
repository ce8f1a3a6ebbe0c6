/*
 * Makes a uniquely named folder for each object, and finds the program's own folder through /proc.
 */
#include "support/temp_folder.h"

#include <cstdlib>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "glimmerhoof-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code the removal reports failure without throwing from a destructor.
    std::error_code ignored;
    remove_all(path, ignored);
}

Path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}
