#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "pack/svg/sheet.h"

/// A picture on its way to an atlas. Its texels stay compressed, since most runs never look at them.
class StoredPicture {
public:
    /// The form in which the cache keeps a picture.
    static std::string Encode(const svg::Picture& picture);
    StoredPicture(const svg::Drawing& drawing, std::string encoded);

    /// The drawing, without its markup.
    const svg::Drawing& Settings() const { return settings; }
    svg::Box Box() const { return {{header.box[0], header.box[1]}, {header.box[2], header.box[3]}}; }
    glm::ivec2 Size() const { return {header.size[0], header.size[1]}; }
    /// The same for pictures whose texels are the same.
    std::string Identity() const;
    svg::Picture Unpack() const;

private:
    /// As it is stored: plain numbers, copied byte for byte.
    struct Header {
        float box[4]{};
        int32_t size[2]{};
        char digest[64]{};
    };
    static_assert(std::is_trivially_copyable_v<Header>);

    svg::Drawing settings;
    Header header;
    std::shared_ptr<const std::string> encoded;
};
