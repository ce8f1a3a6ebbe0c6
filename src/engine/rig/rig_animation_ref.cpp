/*
 * Reads an animation's name from content. With a rig before the colon it is looked up at once;
 * without one it is left with the nearest Rig, whose content check goes through such names later.
 */
#include "engine/rig/rig_animation_ref.h"

#include <fmt/core.h>

#include "engine/rig/rig.h"
#include "engine/scene/scenes.h"

void Codec<RigAnimationRef>::Read(const Value& value, RigAnimationRef& field, const Reading& reading) {
    field = {};
    if (value.IsNull()) return;
    const std::string& spelled = value.AsText();
    const size_t colon = spelled.find(':');
    // Without a colon, npos + 1 wraps round to 0, so the whole text is the name.
    field.name = spelled.substr(colon + 1);

    if (colon != std::string::npos) {
        const auto data = assets::Resolve<RigData>(spelled.substr(0, colon), reading.bundle);
        if (!data || !data->Model().FindAnimation(field.name))
            value.Fail(fmt::format("unknown animation \"{}\"", spelled));
    } else if (reading.node) {
        // The rig's own fields may not have been read yet, so it is left to check the name itself.
        Node* nearest = scenes::FindNearest(*reading.node, [](Node& node) { return node.Get<Rig>() != nullptr; });
        if (!nearest) value.Fail(fmt::format("no Rig is near: name one, as in \"folder/rig:{}\"", spelled));
        nearest->Get<Rig>()->expected.push_back(value);
    }
}
