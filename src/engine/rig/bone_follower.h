#pragma once

#include "engine/scene/component.h"

class Rig;
class RigData;

/// Keeps its node on a bone of a rig, at the node's own depth. Put a child under it for an offset.
class BoneFollower : public Component {
public:
    static void Describe(Type<BoneFollower>& type);

    /// Done each frame, before the other late steps.
    void Follow();

    /// None: the nearest one above the node.
    Ref<Rig> rig;
    std::string bone;
    bool followRotation = true;
    /// Mirrors the node along with the figure.
    bool followFlip = true;
    /// Gives the node the bone's scale in place of its own.
    bool followScale = false;

private:
    void OnLoaded() override;
    void OnEnable() override { Follow(); }
    void OnLateFrame() override { Follow(); }
    void CheckContent() const;
    /// The bone's place in the rig's data, looked up again only when the data or the name changes.
    int BoneIndex();

    std::shared_ptr<RigData> indexedData;
    std::string indexedBone;
    int boneIndex = 0;
};
