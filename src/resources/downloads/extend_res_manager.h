#pragma once

#include "foundation/singletons/scene_singleton.h"
#include "resources/downloads/web_request_download.h"

/// A single file that can be downloaded.
struct ExtendResInfo {
    enum class UpdateType { None, Delete, Update };

    /// Its folder on the server, where it has the file name of `localPath`.
    std::string url;
    std::string localPath;

    // For whoever fills the table.
    int64_t version = 0;
    std::string md5;
    UpdateType updateType = UpdateType::None;
};

/// A table of extra files, each fetched on request.
class ExtendResManager : public SceneSingleton<ExtendResManager> {
public:
    /// Throws std::out_of_range for an id that the table lacks.
    Routine DownloadOne(std::string id, WebRequestDownload::OnUpdate notify = nullptr);
    /// Changes nothing: which of two records holds is for whoever fills the table to say.
    static void MergeInfo(const std::vector<ExtendResInfo>& /*local*/, const std::vector<ExtendResInfo>& /*web*/) {}

    std::map<std::string, ExtendResInfo> ExtendResInfoDic;
};
