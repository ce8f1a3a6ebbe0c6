#pragma once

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
    const svg::Box& Box() const { return header.box; }
    glm::ivec2 Size() const { return header.size; }
    /// The same for pictures whose texels are the same.
    std::string Identity() const;
    svg::Picture Unpack() const;

private:
    struct Header {
        svg::Box box;
        glm::ivec2 size{0};
        char digest[64]{};
    };

    svg::Drawing settings;
    Header header;
    std::shared_ptr<const std::string> encoded;
};
