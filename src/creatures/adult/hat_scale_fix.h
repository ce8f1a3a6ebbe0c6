#pragma once

#include "engine/render/mesh_renderer.h"

/// Gives the quad of a worn hat the size of its picture.
class HatScaleFix : public Component {
public:
    static constexpr float HAT_PIXELS_PER_UNIT = 350;

    static void Describe(Type<HatScaleFix>& type) { type.Field("mRend", &HatScaleFix::mRend); }

private:
    void OnStart() override;

    Ref<MeshRenderer> mRend;
};
