#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "minigames/frame/mini_game.h"
#include "world/audio/sounds.h"

class Button;
class Camera;
class Collider2D;
class ColoringPart;
class ColoringSave;

/// The colouring book: the player picks a page, paints its regions with a brush, a bucket or an eraser, and takes the
/// finished picture home to the room's wall, or leaves it unsaved.
class ColoringController : public MiniGame {
public:
    static inline Ref<ColoringController> instance;

    static void Describe(Type<ColoringController>& type);

    // The tools.
    void Brush();
    void Bucket();
    void Eraser();
    /// Every region of the open page white again; the tool and the colour stay.
    void Clear();

    /// Takes the picture to the room's wall, and leaves. With no page open it only leaves.
    void Done();
    /// Opens page `index` of `pictures`.
    void OpenPicture(int index);

    Color drawColor;
    /// Moves onto the palette's colour in use.
    Ref<Node> paletteMark;

protected:
    void Play() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

    void ChooseTool(bool bucket, bool eraser, const Ref<Node>& indicator, const Ref<Button>& button);
    void FitCamera() const;
    void Press(Vec2 point);
    void DrawUpdate();
    void PlayColoringSound();
    void StopColoringSound();
    Vec2 PointerInWorld() const;
    std::vector<Ref<ColoringPart>> PartsOfOpenPicture() const;

    // Set in the scene.
    Ref<Camera> gameCamera;
    Ref<Node> uiGame;
    Ref<Node> uiSelection;
    std::vector<Ref<Node>> pictures;
    /// The page with its frame, which stays in view between the controls at any screen shape.
    Vec2 viewSize{8.4f, 7.6f};
    /// What the controls take of the interface's width on either side of the page, in canvas units (720 high).
    float controlsWidth = 220;
    /// Of every page, and of its picture file.
    Vec2i pageSize{800, 600};
    /// The brush, in page pixels.
    float drawSize = 30;
    Ref<ColoringSave> save;
    // Each tool's button, and what shows that it is the one in use.
    Ref<Node> goBrush, goBucket, goEraser;
    Ref<Button> btnBrush, btnBucket, btnEraser;

    // The stroke in progress.
    Vec2 lastDrawPos{0};
    bool wasDrawing = false;
    Ref<ColoringPart> part;
    bool isBucket = false;
    bool isEraser = false;
    int pictureIndex = -1;
    bool isGamePlay = false;
    /// The open page's own area, where strokes are heard.
    Ref<Collider2D> drawAreaCollider;
    Ref<AudioSource> coloringSounds;
    Sounds currentSound = Sounds::DrawLoop;
    /// The first choice of the brush makes no click.
    bool skipSound = true;
};
