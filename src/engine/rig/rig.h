#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/rig/rig_animation_ref.h"
#include "engine/rig/rig_attachment.h"
#include "engine/rig/rig_data.h"
#include "engine/rig/rig_lane.h"
#include "engine/rig/rig_pose.h"
#include "engine/scene/component.h"

class Texture;
struct Vertex;

/// What one slot draws, in the node's own units. The vertices last until the next slot of any rig is asked for.
struct RigTriangles {
    const Texture* texture = nullptr;
    /// The material of the texture's page.
    const Material* material = nullptr;
    /// Made at run time for this figure, rather than one of its data's pages, which draw in the renderer's material.
    bool ownMaterial = false;
    std::span<const Vertex> vertices;
    std::span<const uint16_t> indices;
};

/// Plays a rig's animations on numbered tracks; a higher track takes over just what it keys. A `RigRenderer` or a
/// `RigGraphic` draws it. The pose is worked out afresh whenever it is needed, so every change shows at once. Switched
/// off, a rig stands still, is still drawn, and can be advanced by hand.
///
/// An unknown animation, skin, slot, attachment or bone throws std::invalid_argument and changes nothing.
class Rig : public Component {
public:
    static void Describe(Type<Rig>& type);

    const std::shared_ptr<RigData>& Data() const { return data; }
    /// Starts afresh: the first skin, the setup pose and no tracks.
    void SetData(std::shared_ptr<RigData> newData);
    /// Throws when there is no data.
    const RigModel& Model() const;

    // Tracks

    /// Replaces what the track plays, blending over from it, and drops what is queued. An entry that does not loop
    /// holds its last pose, and stays current.
    std::shared_ptr<RigEntry> Play(int track, std::string_view animation, bool loop);
    /// Adds to the track's queue. With a delay of 0 or less it starts when the entry before it ends, or that entry's
    /// present loop does; a positive delay counts from that entry's start.
    std::shared_ptr<RigEntry> Queue(int track, std::string_view animation, bool loop, float delay = 0);
    /// The same with an empty entry, which hands the pose back to the lower tracks over `fade` seconds.
    std::shared_ptr<RigEntry> PlayEmpty(int track, float fade);
    std::shared_ptr<RigEntry> QueueEmpty(int track, float fade, float delay = 0);
    /// Drops the track's entries at once. The figure still eases out of their pose, into whatever is played next.
    void ClearTrack(int track);
    void ClearTracks();
    /// Null when the track has no entry.
    std::shared_ptr<RigEntry> Current(int track) const;
    bool HasAnimation(std::string_view name) const { return data && Model().FindAnimation(name); }

    /// Moves every track on by that many seconds times `timeScale`, and then fires what was passed. Done each frame.
    void Advance(float seconds);

    /// An entry passed one of its animation's named events.
    Event<const RigEntry&, const std::string&> onEvent;
    /// An entry reached its end; a looping one does so every time round. Empty entries do not.
    Event<const RigEntry&> onComplete;
    float timeScale = 1;

    // Appearance

    bool HasSkin(std::string_view name) const { return data && Model().FindSkin(name) >= 0; }
    /// Also takes off a skin copy.
    void SetSkin(std::string_view name);
    const std::string& Skin() const { return skin; }
    /// What a slot shows, or how it is tinted, while no animation keys that. An empty attachment is none.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    void SetSlotColor(std::string_view slot, Color slotColor);
    /// Undoes those two. Bones need no resetting: whatever no track keys is in its setup pose.
    void ResetToSetupPose();
    /// The attachment that a slot shows now; empty for none.
    std::string_view Attachment(std::string_view slot);
    /// Stretches a texture over an attachment in place of its picture, in every skin. Null undoes it.
    void SetAttachmentTexture(std::string_view slot, std::string_view attachment, std::shared_ptr<Texture> texture);

    // Skin copies, which dress one figure alone

    /// Puts on an unshared copy of the skin that it wears, whose attachments can be replaced; a copy of a copy keeps
    /// its changes. Answers the copy's number: each copy has a new one.
    int CopySkin();
    /// The number of the skin copy that it wears; 0 for one of its data's skins.
    int SkinCopy() const { return skinCopy; }
    /// The attachments that the worn skin puts in a slot's place, in the slot's order.
    std::vector<std::string> SkinEntries(std::string_view slot) const;
    /// What the worn skin shows for one of the slot's attachments; none where it puts nothing.
    std::optional<RigAttachment> SkinAttachment(std::string_view slot, std::string_view attachment) const;
    /// Changes the skin copy: throws std::logic_error while it wears none.
    void SetSkinAttachment(std::string_view slot, std::string_view attachment, RigAttachment replacement);
    /// Gives the skin copy back what it had when it was copied from the data's skin.
    void RestoreSkinAttachment(std::string_view slot, std::string_view attachment);

    /// Mirrors the figure, but not its node.
    bool flipped = false;
    /// Tints the whole figure.
    Color color;

    // The pose

    /// The rectangle round what is shown now, in the node's own units.
    Rect LocalBounds();
    Bounds WorldBounds();
    /// A rectangle that holds the figure in any pose; it costs nothing to ask.
    Rect LocalReach() const;
    Vec3 BonePosition(std::string_view bone);
    int BoneIndex(std::string_view bone) const;
    int SlotIndex(std::string_view slot) const;
    /// In the figure's pixels, which `PixelScale` turns into the node's units.
    const RigPose& Pose();
    Vec2 PixelScale() const { return {flipped ? -unitsPerPixel : unitsPerPixel, unitsPerPixel}; }
    /// No vertices when the slot shows nothing.
    RigTriangles Triangles(int slot);

private:
    friend class RigGraphic;
    friend struct Codec<RigAnimationRef>;

    /// What a slot shows now, wherever it comes from.
    struct Shown {
        const Sprite* region = nullptr;
        const RigMesh* mesh = nullptr;
        const Material* material = nullptr;
        bool ownMaterial = false;
    };

    struct TextureSwap {
        int slot;
        int attachment;
        std::shared_ptr<Texture> texture;
    };

    void OnLoaded() override;
    void OnAnimate() override;
    void CheckContent() const;
    std::vector<std::string> Playing() const;

    /// `index`, unless it says that the name was not found.
    int Known(int index, std::string_view kind, std::string_view name) const;
    int AttachmentIndex(int slot, std::string_view attachment) const;
    std::shared_ptr<RigEntry> NewEntry(int track, std::string_view animation, bool loop) const;
    /// The track, about to be changed.
    RigLane& Lane(int track);
    void FireNotices();
    const Texture* SwappedTexture(int slot) const;
    Shown ShownIn(int slot);
    /// What the skin copy has in place of an attachment; null where it has what the data's skin has.
    const RigAttachment* OwnAttachment(int slot, int attachment) const;
    RigAttachment FromData(int slot, int attachment) const;
    Rect ToNodeUnits(const Rect& pixels) const;

    std::shared_ptr<RigData> data;
    std::string skin;
    /// What content has it start with, one animation to a track.
    std::vector<std::string> play;
    bool loopPlay = true;
    bool unscaledTime = false;
    /// The animations that other components' fields expect of it, kept for the build's check.
    Value::List expected;

    int skinIndex = 0;
    float unitsPerPixel = 1 / PIXELS_PER_UNIT;
    std::vector<RigLane> lanes;
    std::vector<RigNotice> notices;
    std::vector<TextureSwap> swaps;
    int skinCopy = 0;
    /// What the skin copy has in place of the data's skin, by slot and attachment.
    std::map<std::pair<int, int>, RigAttachment> ownAttachments;
    /// What lies under the tracks.
    RigChannels rest;
    RigPose pose;
    bool poseIsStale = true;
    bool firing = false;
    /// Until then there is nothing to blend from.
    bool hasAdvanced = false;
};
