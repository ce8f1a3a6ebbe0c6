#pragma once

#include <functional>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/routine.h"
#include "foundation/files/encoding.h"
#include "foundation/files/platform.h"

/// Files, folders and paths. Reading never throws; unless they answer with a flag, writing, copying and deleting throw
/// std::system_error when they fail.
namespace FileHelper {

using TextCallback = std::function<void(const std::string&)>;
using Names = std::vector<std::string>;

// Reading. A path with "://" in it is fetched; a missing file is logged and reads as empty.

std::string ReadFileAllText(const std::string& fullPath, Encoding encoding = Encoding::Utf8);
/// `onFinished` is not called for a missing file.
Routine ReadFileAllText(std::string fullPath, Encoding encoding, TextCallback onFinished);
Routine ReadFileAllText(std::string fullPath, TextCallback onFinished);
/// These take a path within the package.
std::string ReadStreamingAssetsFileAllText(const std::string& path);
Routine ReadStreamingAssetsFileAllText(const std::string& path, TextCallback onFinished);
/// Empty when the file is no property list, or its root is of the other kind.
Value::Map ReadStreamingAssetsPlist(const std::string& path);
Value::List ReadStreamingAssetsPlistArray(const std::string& path);

// Writing and copying. Each makes the file's folder, and never leaves half a file.

/// Writes the first `length` bytes.
void WriteBytesToFile(const Path& path, std::string_view bytes, size_t length = std::string_view::npos);
void WriteTextToFile(const Path& path, std::string_view text);
/// False when `src` does not exist.
bool CopyFile(const Path& src, const Path& dest, bool overwrite);
/// These two take a file, or a web address that they fetch with a GET. They log a failure, whether of reading or of
/// writing, and tell whether the copy was made.
Routine CopyStreamingAssetsToFile(std::string src, Path dest, bool* copied = nullptr);
bool SyncCopyStreamingAssetsToFile(const std::string& src, const Path& dest);
/// Copies the files of a tree; those that are there already only with `cover`. An error is logged and ends the copy of
/// its folder alone; the answer is then false.
bool CopyDirectoryAllChildren(const Path& source, const Path& dest, const Names& ignoreExtensions = {},
                              const Names& ignoreFolders = {}, bool cover = true, const TextCallback& onCopied = {});
/// The extensions include their dot.
bool IsIgnoreFile(std::string_view fileName, const Names& ignoreExtensions);
bool IsIgnoreFolder(std::string_view fullName, const Names& ignoreFolders);

// Measuring. What does not exist measures 0.

int64_t GetFileSize(const Path& file);
/// In kibibytes, each file rounded down.
int GetAllFileSize(const Path& folder);
uint32_t GetFileCrc(const Path& file);

// Deleting

/// Bits for the filter of `DeleteAllChild`.
enum FileAttributes : unsigned { READ_ONLY = 1, HIDDEN = 2, DIRECTORY = 16 };

/// The name is appended to the path as it stands.
void DeleteFile(const std::string& path, const std::string& name);
/// Whether the folder had such a file, which is now gone.
bool DeleteFiles(const Path& path, const std::string& filesName);
/// Empties a folder of all but the entries that have one of the `filter` attributes.
void DeleteAllChild(const Path& path, unsigned filter = 0);

// Paths

void ConfirmDirectory(const Path& dir);
/// What follows the last occurrence of the root; the whole path when there is none.
std::string AbsoluteToRelativePath(std::string_view rootPath, std::string_view absolutePath);
/// What precedes the last dot, even one in a folder's name.
std::string GetPathWithoutExtension(std::string_view fullName);
/// "img_", 7, ".png" and 3 give "img_007.png".
std::string CreateFileName(std::string_view path, int no, std::string_view suffix, int minDigits);
/// Both are that folder in the player's data, made when it is missing.
std::string GetWritableFolderPath(std::string_view folder);
std::string GetCachesFolderPath(std::string_view folder);
/// Ends in "/".
std::string GetTemporaryFolderPath();

}  // namespace FileHelper
