#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view bytes);

/// Results kept on disk under the digest of what made them. Threads and processes may share a folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);
    /// Drops what has gone unused for longest if the folder has grown too large.
    ~Cache();

    std::string Get(std::string_view key, const std::function<std::string()>& make);
    /// Stands for the sources in a sub-folder of the tool. The program itself would not do: it changes with the game.
    std::string CodeDigest(const std::string& codeFolder);

private:
    std::filesystem::path folder;
    std::atomic<bool> grown = false;
    std::mutex mutex;
    std::map<std::string, std::string> codeDigests;
};
