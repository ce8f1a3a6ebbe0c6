/*
 * Looks an id up in the table, downloads that record's file to its local path and waits for the
 * end.
 */
#include "resources/downloads/extend_res_manager.h"

Routine ExtendResManager::DownloadOne(std::string id, WebRequestDownload::OnUpdate notify) {
    const ExtendResInfo& info = ExtendResInfoDic.at(id);
    const Path file = info.localPath;
    Routine fetch = WebRequestDownload::Create(info.url)->StartYield(file.parent_path(), file.filename(), 0, notify);
    co_await fetch;
}
