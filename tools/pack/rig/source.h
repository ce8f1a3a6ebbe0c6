#pragma once

#include <map>
#include <set>

#include "engine/core/files.h"
#include "pack/rig/reading.h"

namespace rigs {

/// How an included file's coordinates lie in the rig's.
struct Placement {
    float scale = 1;
    Vec2 shift{0};

    Vec2 operator()(Vec2 point) const { return point * scale + shift; }
};

/// A rig's file with everything that it includes folded in.
struct Source {
    struct Sheet {
        Path file;
        Placement placement;
    };

    struct Bone {
        Value definition;
        Placement placement;
    };

    explicit Source(const Path& file);

    /// A point of the drawing in the figure's pixels, y up.
    Vec2 ToFigure(Vec2 point) const { return (point - origin) * Vec2(scale, -scale); }

    /// The rig's own file, to point messages at.
    Value root;
    Vec2 origin{0};
    float scale = 1;
    float fade = 0.15f;
    std::vector<Sheet> sheets;
    std::map<std::string, Bone> bones;
    Value::Map slots;
    Value looks = Value::Map();
    Value animations = Value::Map();
    Value skins;
    Value stills;
    std::set<std::string> absent;

private:
    void Fold(const Value& part, const Path& folder, Placement placement, int depth);
    void AddSlot(const Value::Member& slot);
};

}  // namespace rigs
