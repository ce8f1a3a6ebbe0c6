#pragma once

#include "creatures/animal_data.h"
#include "engine/core/folders.h"

/// The picture of the hat that was made for that kind, whether there is one or not.
inline Path HatFile(UnicornTypes kind) {
    return folders::Data() / ("Hat" + AnimalTypesText(kind) + ".png");
}
