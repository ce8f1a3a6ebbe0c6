#include "pack/bundles/pack_writer.h"

#include <libdeflate.h>
#include <lzma.h>

#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/core/zip.h"

namespace {

constexpr int INDENT = 2;

/// The single-file LZMA format, with the decoded length in its header.
std::string Lzma(const std::string& bytes) {
    constexpr size_t PROPERTY_BYTES = 5;
    constexpr size_t SLACK = 1024;
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = 4 << 20;
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    std::vector<uint8_t> packed(bytes.size() * 3 / 2 + SLACK);
    size_t length = PROPERTY_BYTES;
    for (size_t shift = 0; shift < 64; shift += 8)
        packed[length++] = static_cast<uint8_t>(uint64_t{bytes.size()} >> shift);
    const auto* plain = reinterpret_cast<const uint8_t*>(bytes.data());
    if (lzma_properties_encode(filters, packed.data()) != LZMA_OK ||
        lzma_raw_buffer_encode(filters, nullptr, plain, bytes.size(), packed.data(), &length, packed.size()) !=
            LZMA_OK) {
        throw std::runtime_error("cannot compress a bundle");
    }
    return std::string(packed.begin(), packed.begin() + length);
}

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
                      {"Crc", libdeflate_crc32(0, bytes.data(), bytes.size())}};
}

Value SceneRecords(const PackContents& pack) {
    Value records = Value::Map();
    for (const BundleContents& bundle : pack.bundles) {
        for (const auto& [level, path] : bundle.scenes) {
            records.Set(level, Value::Map{{"SceneLevelName", level}, {"ScenePath", path}, {"SceneConfigPath", ""}});
        }
    }
    return records;
}

std::string DependencyManifest(const PackContents& pack) {
    Value dependencies = Value::Map();
    for (const BundleContents& bundle : pack.bundles) {
        dependencies.Set(bundle.name, Value::List(bundle.dependencies.begin(), bundle.dependencies.end()));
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
    for (const BundleAsset& asset : bundle.assets) entries[text::Lower(asset.path) + asset.extension] = asset.bytes;
    return MakeZip(entries, false);
}

std::map<std::string, std::string> MakePack(const PackContents& pack) {
    std::map<std::string, std::string> made;
    Value records = Value::Map();
    for (const BundleContents& bundle : pack.bundles) {
        const std::string& bytes = made[bundle.name] = MakeBundle(bundle);
        const size_t compressedSize = bundle.compressed ? (made[bundle.name + ".7z"] = Lzma(bytes)).size() : 0;
        records.Set(bundle.name, BundleRecord(bundle, bytes, compressedSize));
    }
    const Value manifest =
        Value::Map{{"Version", pack.version}, {"AssetBundles", records}, {"Scenes", SceneRecords(pack)}};
    made["AssetBundle"] = DependencyManifest(pack);
    made["ResourcesManifest.cfg"] = manifest.ToJson(INDENT);
    made["ResourcesPackage.cfg"] = PackageList(pack);
    return made;
}

void WritePack(const PackContents& pack, const Path& store) {
    for (const auto& [path, bytes] : MakePack(pack)) files::Write(store / text::Lower(pack.name) / path, bytes);
}
