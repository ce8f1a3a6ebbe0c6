#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/files.h"

/// An asset that can be asked for by its project path: `bundle.Load<Template>(path in lower case)`.
struct BundleAsset {
    /// "Assets/MainApp/Prefabs/Kite.prefab".
    std::string path;
    /// Of the files of its kind of asset: ".template".
    std::string extension;
    std::string bytes;
};

/// One bundle of a pack.
struct BundleContents {
    /// Its path below the pack's folder. It starts with the pack's name, and no other bundle lies in its folder.
    std::string name;
    std::vector<BundleAsset> assets;
    /// Further entries, which the assets refer to.
    std::map<std::string, std::string> entries;
    /// Level name to scene path.
    std::map<std::string, std::string> scenes;
    std::vector<std::string> dependencies;
    int loadOrder = 255;
    bool embedded = false;
    /// Also writes the LZMA form that a server offers, as the name + ".7z".
    bool compressed = false;
};

/// A pack of the bundle store.
struct PackContents {
    std::string name;
    uint32_t version = 1;
    std::vector<BundleContents> bundles;
    /// Package name to project paths.
    std::map<std::string, std::vector<std::string>> packages;
};

/// The bytes of a bundle's file.
std::string MakeBundle(const BundleContents& bundle);

/// The files of a pack's folder: its bundles, the dependency manifest "AssetBundle", "ResourcesManifest.cfg" and
/// "ResourcesPackage.cfg". The dependency manifest is a bundle with one table, "AssetBundleManifest", that maps each
/// bundle to its "Hash" and the "Dependencies" that it needs directly.
std::map<std::string, std::string> MakePack(const PackContents& pack);

/// Writes those files into the pack's own folder below `store`.
void WritePack(const PackContents& pack, const Path& store);
