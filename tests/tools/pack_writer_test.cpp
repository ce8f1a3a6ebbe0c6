/*
 * Makes one pack of two bundles in memory and holds its manifests against the bytes that were
 * made, reading these back with liblzma, zlib and the engine's own Bundle.
 */
#include "pack/bundles/pack_writer.h"

#include <gtest/gtest.h>
#include <lzma.h>
#include <zlib.h>

#include "engine/assets/bundle.h"
#include "engine/assets/plain_assets.h"

namespace {

// `room` must be no less than the unpacked size, or the decoder stops before the end of the stream
// and the expectation fails. The text is then cut to what was really written.
std::string DecodeLzma(const std::string& packed, size_t room) {
    std::string plain(room, '\0');
    lzma_stream stream{};
    EXPECT_EQ(lzma_alone_decoder(&stream, UINT64_MAX), LZMA_OK);
    stream.next_in = reinterpret_cast<const uint8_t*>(packed.data());
    stream.avail_in = packed.size();
    stream.next_out = reinterpret_cast<uint8_t*>(plain.data());
    stream.avail_out = plain.size();
    EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
    plain.resize(stream.total_out);
    lzma_end(&stream);
    return plain;
}

TEST(PackWriter, TheManifestsDescribeTheFilesThatAreWritten) {
    const BundleContents sky{.name = "kites/sky/sky"};
    const BundleContents red{.name = "kites/red/red",
                             .assets = {{"Assets/Game/Red.txt", ".txt", "a red kite"}},
                             .dependencies = {sky.name},
                             .compressed = true};
    // The version is above 2147483647, so keeping it in a signed 32-bit number would show. Red
    // also stands before sky, on which it depends.
    const auto made = MakePack({"kites", 4'000'000'000, {red, sky}, {{"All", {"Assets/Game/Red.txt"}}}});
    const std::string& bytes = made.at(red.name);
    const std::string& packed = made.at(red.name + ".7z");

    const Value manifest = Value::FromJson(made.at("ResourcesManifest.cfg"));
    const Value& record = manifest["AssetBundles"][red.name];
    EXPECT_EQ(manifest["Version"], 4'000'000'000);
    EXPECT_EQ(record["Size"], bytes.size());
    EXPECT_EQ(record["CompressSize"], packed.size());
    EXPECT_EQ(record["Crc"], crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    // Twice the room lets surplus output show up as a difference. Size and checksum above belong
    // to the unpacked bytes.
    EXPECT_EQ(DecodeLzma(packed, bytes.size() * 2), bytes);
    EXPECT_FALSE(made.contains(sky.name + ".7z"));

    const Value listed = Value::FromJson(made.at("ResourcesPackage.cfg"))["Packages"]["All"]["AssetList"];
    EXPECT_EQ(listed, record["Assets"]);
    // The asset was given as `Assets/Game/Red.txt` and is asked for in lower case.
    EXPECT_EQ(Bundle::FromBytes(bytes)->Load<TextAsset>("assets/game/red.txt")->text, "a red kite");
    const auto dependencies = Bundle::FromBytes(made.at("AssetBundle"))->Load<DataAsset>("AssetBundleManifest");
    EXPECT_EQ(dependencies->data[red.name]["Dependencies"].ToJson(), R"(["kites/sky/sky"])");
    EXPECT_NE(dependencies->data[red.name]["Hash"], dependencies->data[sky.name]["Hash"]);
}

}  // namespace
