#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/files.h"

struct zip;

/// Reads the entries of a zip archive, on any thread.
class ZipReader {
public:
    /// None when the file is missing or no zip archive.
    static std::optional<ZipReader> Open(const Path& file);
    static std::optional<ZipReader> FromBytes(std::string bytes);

    /// In the archive's order; a folder's name ends in "/".
    std::vector<std::string> Names() const;
    bool Has(const std::string& name) const;
    /// None when the entry is missing or damaged.
    std::optional<std::string> Read(const std::string& name) const;

private:
    std::shared_ptr<const std::string> memory;
    std::shared_ptr<zip> archive;
    /// The library's archive is for one thread at a time.
    std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
};

/// Picks by name the entries of a zip archive that are deflated; the others are stored as they are.
using ZipDeflates = std::function<bool(std::string_view name)>;

/// A zip archive of these names and contents. The same entries always give the same bytes.
std::string MakeZip(const std::map<std::string, std::string>& entries, const ZipDeflates& deflates);
std::string MakeZip(const std::map<std::string, std::string>& entries, bool compress);
