/*
 * Turns a drawn picture into one string for the cache and reads it back. The string is a header of
 * fixed length, with the box, the size and a digest of the texels, and after it the texels under
 * zstd. The constructor copies out the header alone, from which Box, Size and Identity answer;
 * each Unpack decompresses the texels anew.
 */
#include "pack/atlas/stored_picture.h"

#include <fmt/format.h>
#include <zstd.h>

#include <cstring>
#include <stdexcept>

#include "pack/cache.h"

std::string StoredPicture::Encode(const svg::Picture& picture) {
    constexpr int FASTEST = 1;
    const std::string_view texels(reinterpret_cast<const char*>(picture.texels.data()), picture.texels.size());
    Header header{{picture.box.corner.x, picture.box.corner.y, picture.box.size.x, picture.box.size.y},
                  {picture.width, picture.height}};
    // The 64 hexadecimal characters fill the field exactly, with no terminator, so whoever reads
    // it must give the length.
    Digest(texels).copy(header.digest, sizeof header.digest);

    std::string encoded(sizeof header + ZSTD_compressBound(texels.size()), '\0');
    std::memcpy(encoded.data(), &header, sizeof header);
    const size_t length = ZSTD_compress(encoded.data() + sizeof header, encoded.size() - sizeof header, texels.data(),
                                        texels.size(), FASTEST);
    return encoded.substr(0, sizeof header + length);
}

StoredPicture::StoredPicture(const svg::Drawing& drawing, std::string encoded)
    : settings(drawing), encoded(std::make_shared<std::string>(std::move(encoded))) {
    settings.markup = std::string();
    if (this->encoded->size() < sizeof header) throw std::runtime_error("a cached picture is cut short");
    std::memcpy(&header, this->encoded->data(), sizeof header);
}

std::string StoredPicture::Identity() const {
    // The width tells apart equal bytes in another shape: blank pictures of 2 x 8 and 4 x 4 texels
    // both have 64 of them.
    return fmt::format("{} {}", header.size[0], std::string_view(header.digest, sizeof header.digest));
}

svg::Picture StoredPicture::Unpack() const {
    svg::Picture picture{Box(), header.size[0], header.size[1], {}};
    picture.texels.resize(size_t{4} * picture.width * picture.height);
    ZSTD_decompress(picture.texels.data(), picture.texels.size(), encoded->data() + sizeof header,
                    encoded->size() - sizeof header);
    return picture;
}
