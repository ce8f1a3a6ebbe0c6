#pragma once

#include "engine/scene/component.h"
#include "sheet/contact_sheet.h"

class Camera;

/// What the command line asks for.
struct Request {
    std::vector<std::string> names;
    std::vector<std::string> skins;
    std::vector<std::string> animations;
    std::vector<std::string> layers;
    int frames = 0;
    float seconds = 0;
    /// Pixels of the sheet to one pixel of a picture.
    float scale = 1;
    bool bones = false;
    std::string background = "#dfe6ee";
};

/// A camera that photographs parts of the world onto a contact sheet.
class Studio {
public:
    Studio(const Request& request, ContactSheet& sheet);

    /// Adds a picture of an area, in world units, with a margin round it.
    void Shoot(const Rect& area, std::string label);

    const Request& request;
    ContactSheet& sheet;

private:
    Ref<Camera> camera;
};

/// The smallest rectangle round both; an empty one does not count.
Rect Union(const Rect& one, const Rect& other);

// Each throws when a name is unknown.
void ShootRig(Studio& studio, const std::string& name);
void ShootPictures(Studio& studio, const std::string& folder);
void ShootTemplate(Studio& studio, const std::string& name);
