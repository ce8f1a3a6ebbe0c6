#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"

class Collider2D;

namespace ZQLibraryUI {

/// Lets the player pick up a thing by the 2D collider of this node, drag it about and drop it.
///
/// With `sendHoverEvent`, what lies at the trigger is sent the hover and drop messages with the dragged node as
/// argument, and this node is sent them with the list of those colliders.
class SpriteDrag : public Component {
public:
    enum class DragBackEffect { None, Immediately, TweenPosition, TweenScale, ScaleDestroy, FadeOutDestroy, Destroy };
    enum class TriggerType { Point, Circle, Range };
    using DragValidCheck = std::function<bool()>;

    static void Describe(Type<SpriteDrag>& type);

    // The press

    double mouseDownTime() const { return m_downTime; }
    Vec2 mousePressPosition() const { return m_mousePressPosition; }
    bool isDragging() const { return m_isDragging && m_isDown; }
    bool canDrag() const { return m_canDrag; }
    /// False also drops the press and the drag, without any event.
    void SetCanDrag(bool can);
    Vec3 orginToTriggerOffset() const { return dragTarget->Position() - triggerPos->Position(); }

    void OnMouseBeginDrag();
    void OnMouseDragHandler();
    void OnMouseUpHandler();

    // The way back

    /// Plays the `backEffect`.
    void BackPosition();
    /// These put back what was there before the first frame.
    void SetDefaultPosition();
    void SetDefaultRotation();
    void SetDefaultScale();

    Event<SpriteDrag&> OnPrevBeginDragAction;
    Event<SpriteDrag&> OnBeginDragAction;
    Event<SpriteDrag&> OnDragAction;
    Event<SpriteDrag&> OnEndDragAction;
    Event<SpriteDrag&> OnTweenStartAction;
    Event<SpriteDrag&> OnTweenBackAction;
    /// Asked in each frame of a press until it lets the drag begin.
    DragValidCheck DragValidCheckEvent;

    /// This node when empty.
    Ref<Node> dragTarget;
    Ref<Camera> rayCastCamera;
    LayerMask dragRayCastMask;
    bool dragCheckUI = true;
    /// Whether a collider above this one keeps the press from it.
    bool dragIgnoreTop = true;

    /// Whether the origin sits at `dragOffset` from the finger, wherever the thing was gripped.
    bool isDragOriginPoint = false;
    Vec2 dragOffset{0};
    float dragOffsetZ = 0;
    float dragChangeScale = 1;
    float dragChangeRotate = 0;
    /// Its own layer when empty.
    std::string dragSortLayerName;
    int dragChangeOrder = 0;

    bool sendHoverEvent = false;
    LayerMask dropRayCastMask;
    /// Whether only the first collider at the trigger is told, even if that is this one.
    bool dropIgnoreBottom = true;
    /// The dragged node when empty.
    Ref<Node> triggerPos;
    TriggerType triggerType = TriggerType::Point;
    float triggerRadius = 0.5f;
    /// Half the width and height.
    Vec2 triggerRange{0.5f};
    std::string onHoverMethodName = "OnHover";
    std::string onHoverOutMethodName = "OnHoverOut";
    std::string onDropMethodName = "OnDrop";

    bool releaseAutoBack = false;
    DragBackEffect backEffect = DragBackEffect::None;
    float backDuring = 0.5f;
    Ease tweenEase = Ease::Linear;

private:
    struct Pose {
        static Pose Of(const Node& node) { return {node.Position(), ToEuler(node.LocalRotation()), node.LocalScale()}; }

        Vec3 position;
        Vec3 angles;
        Vec3 scale;
    };

    void OnStart() override;
    void OnEnable() override { m_isDown = m_isDragging = false; }
    void OnDisable() override { m_isDown = m_isDragging = false; }
    void OnFrame() override;

    bool IsUnderPointer() const;
    /// In the dragged node's plane.
    Vec3 PointerInWorld() const;
    void SetSorting(const std::string& layer, int orderChange);
    void RestoreSorting() { SetSorting(m_sortLayerName, -dragChangeOrder); }
    std::vector<Collider2D*> CollidersAtTrigger() const;
    /// Whether anything is at the trigger.
    bool TellThoseAtTrigger(const std::string& method);

    void JumpBack();
    void GlideBack();
    void GrowBack();
    Tween FadeOut();
    /// Takes no press until the tween has ended; `finish` runs then.
    void RestDuring(const Tween& effect, std::function<void()> finish);
    void Resume();

    Pose defaultPose;
    Pose poseBeforeDrag;
    std::string m_sortLayerName;
    Vec2 m_mousePressPosition{0};
    double m_downTime = 0;
    Vec3 m_dragOffset;
    /// The share of the way to the finger that is covered in a frame.
    float m_dragMoveDamp = 0;
    bool m_isDown = false;
    bool m_isDragging = false;
    bool m_canDrag = true;
};

}  // namespace ZQLibraryUI
