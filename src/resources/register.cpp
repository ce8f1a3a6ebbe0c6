/*
 * Registers the component types of the resource code in one call; a further type has to join this
 * list.
 */
#include "resources/register.h"

#include "resources/bundles/asset_bundle_manager.h"
#include "resources/bundles/asset_bundle_sub_game_manager.h"
#include "resources/downloads/web_request_download_test.h"
#include "resources/updates/package_downloader.h"

void RegisterResources() {
    RegisterComponents<AssetBundleManager, AssetBundleSubGameManager, PackageDownloader, WebRequestDownloadTest>();
}
