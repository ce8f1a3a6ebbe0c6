#pragma once

#include "pack/rig/source.h"
#include "pack/svg/colors.h"

namespace rigs {

/// A palette, and the choices that pick among drawings.
struct Look {
    std::string name;
    svg::Colors colors;
    std::map<std::string, std::string> choices;

    /// The drawings that an attachment's name stands for, best first. An empty name means none.
    std::vector<std::string> Candidates(const std::string& attachment) const;
};

struct SkinPlan {
    std::string name;
    Look look;
};

std::vector<SkinPlan> ReadSkins(const Source& source);

}  // namespace rigs
