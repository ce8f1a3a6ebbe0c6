/*
 * Builds the files of a bundle pack in memory and, on request, writes them to a store. MakeBundle
 * zips one bundle; MakePack does so for each, records size and checksum in the resources manifest,
 * and adds the dependency manifest and the package list. MainPackFiles compares these bytes with
 * an earlier build, so nothing that varies from run to run, such as a time, may enter them.
 */
#include "pack/bundles/pack_writer.h"

#include <sstream>

#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/core/zip.h"
#include "foundation/compression/lzma.h"
#include "foundation/crypt/crypt_utils.h"

namespace {

constexpr int INDENT = 2;

std::string Lzma(const std::string& bytes) {
    std::istringstream plain(bytes);
    std::ostringstream packed;
    lzma::Encode(plain, bytes.size(), packed);
    return std::move(packed).str();
}

// The size and the checksum are those of the plain zip, even if there is an LZMA form;
// `compressedSize` is 0 without one. Assets are listed in lower case and without the extension
// that MakeBundle appends.
Value BundleRecord(const BundleContents& bundle, const std::string& bytes, size_t compressedSize) {
    Value::List assets, scenes;
    for (const auto& asset : bundle.assets) assets.emplace_back(text::Lower(asset.path));
    for (const auto& scene : bundle.scenes) scenes.emplace_back(scene.second);
    return Value::Map{{"AssetBundleName", bundle.name},
                      {"Assets", assets},
                      {"Scenes", scenes},
                      {"Size", bytes.size()},
                      {"LoadOrder", bundle.loadOrder},
                      {"IsEmbeded", bundle.embedded},
                      {"CompressSize", compressedSize},
                      {"IsCompress", bundle.compressed},
                      {"Crc", static_cast<uint32_t>(CryptUtils::CRC32(bytes))}};
}

// Gathers the scenes of all bundles in one table by level name, so a level name should be unique
// in the whole pack.
Value SceneRecords(const PackContents& pack) {
    Value records = Value::Map();
    for (const BundleContents& bundle : pack.bundles) {
        for (const auto& [level, path] : bundle.scenes) {
            records.Set(level, Value::Map{{"SceneLevelName", level}, {"ScenePath", path}, {"SceneConfigPath", ""}});
        }
    }
    return records;
}

// Needs every bundle in `made` already, since `at` throws for one that is absent. The hash is of
// the plain zip.
std::string DependencyManifest(const PackContents& pack, const std::map<std::string, std::string>& made) {
    Value dependencies = Value::Map();
    for (const BundleContents& bundle : pack.bundles) {
        const std::string hash = text::Lower(CryptUtils::Md5(made.at(bundle.name)));
        const Value::List needed(bundle.dependencies.begin(), bundle.dependencies.end());
        dependencies.Set(bundle.name, Value::Map{{"Hash", hash}, {"Dependencies", needed}});
    }
    return MakeZip({{"AssetBundleManifest.json", dependencies.ToJson(INDENT)}}, false);
}

std::string PackageList(const PackContents& pack) {
    Value packages = Value::Map();
    for (const auto& [name, paths] : pack.packages) {
        Value::List assets;
        for (const std::string& path : paths) assets.emplace_back(text::Lower(path));
        packages.Set(name, Value::Map{{"Name", name}, {"AssetList", assets}});
    }
    return Value(Value::Map{{"Packages", packages}}).ToJson(INDENT);
}

}  // namespace

std::string MakeBundle(const BundleContents& bundle) {
    auto entries = bundle.entries;
    // The project path keeps its own extension: "Assets/MainApp/Prefabs/Kite.prefab" with
    // ".template" becomes "assets/mainapp/prefabs/kite.prefab.template". An asset replaces an
    // entry of the same name.
    for (const BundleAsset& asset : bundle.assets) entries[text::Lower(asset.path) + asset.extension] = asset.bytes;
    return MakeZip(entries, false);
}

std::map<std::string, std::string> MakePack(const PackContents& pack) {
    std::map<std::string, std::string> made;
    Value records = Value::Map();
    for (const BundleContents& bundle : pack.bundles) {
        // The reference stays valid while the LZMA form is added below, because a std::map does
        // not move its elements.
        const std::string& bytes = made[bundle.name] = MakeBundle(bundle);
        const size_t compressedSize = bundle.compressed ? (made[bundle.name + ".7z"] = Lzma(bytes)).size() : 0;
        records.Set(bundle.name, BundleRecord(bundle, bytes, compressedSize));
    }
    const Value manifest =
        Value::Map{{"Version", pack.version}, {"AssetBundles", records}, {"Scenes", SceneRecords(pack)}};
    // Has to follow the loop, which makes the bundles that are hashed here.
    made["AssetBundle"] = DependencyManifest(pack, made);
    made["ResourcesManifest.cfg"] = manifest.ToJson(INDENT);
    made["ResourcesPackage.cfg"] = PackageList(pack);
    return made;
}

void WritePack(const PackContents& pack, const Path& store) {
    // Only the pack's own name is put in lower case; the paths below it stay as MakePack gives
    // them.
    for (const auto& [path, bytes] : MakePack(pack)) files::Write(store / text::Lower(pack.name) / path, bytes);
}
