#pragma once

#include <string_view>

/// What went wrong with a pack, at start-up or in an update.
enum class emErrorCode {
    None = 0,
    ParameterError = 1,
    TimeOut = 2,
    PreprocessError = 3,

    LoadMainManifestFailed = 101,
    LoadResourcesManiFestFailed = 102,
    LoadResourcesPackagesFailed = 103,
    LoadNewMainManifestFailed = 104,
    LoadNewResourcesManiFestFailed = 105,

    NotFindAssetBundle = 201,

    InvalidURL = 1001,
    ServerNoResponse = 1002,
    DownloadFailed = 1003,
    DownloadMainConfigFileFailed = 1004,
    DownloadAssetBundleFailed = 1005,

    InvalidPackageName = 2001,
};

/// The engine's own `NameOf` knows only small numbers.
std::string_view NameOf(emErrorCode code);
