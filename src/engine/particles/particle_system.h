#pragma once

#include "engine/particles/random_range.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// Sprays small pictures. A puff of stars that tidies itself away, and a steady stream of bubbles:
///
///     ParticleSystem: {sprites: [fx/particles/star], burst: 12, speed: [3, 5], drag: 3, spin: [-200, 200],
///                      sizeOverLife: [[0, 0], [0.2, 1], [1, 0]], destroyWhenDone: true}
///     ParticleSystem: {sprites: [fx/particles/bubble], rate: 6, loop: true, shape: Box, area: [1.5, 0],
///                      direction: 90, spread: 20, life: [1, 2], size: [0.4, 1], sway: 0.15}
///
/// Lengths are in the node's units, so scaling the node scales the effect. Effects draw on a random stream of their
/// own, and so never change how a seeded game plays.
class ParticleSystem : public Renderer {
public:
    /// Where particles are born: anywhere in an ellipse or a box of the size `area`, or on the ellipse's edge.
    enum class Shape { Disc, Ring, Box };

    static void Describe(Type<ParticleSystem>& type);

    ParticleSystem();

    // These three include the systems on the nodes below.

    /// Starts the emission from its beginning, with the next frame. Particles that are alive stay.
    void Play();
    /// Ends the emission, and lets the particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();

    /// Gives birth to that many at once, playing or not.
    void Emit(int count);
    bool IsEmitting() const { return emitting; }
    int Count() const { return static_cast<int>(particles.size()); }

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;
    bool IsOverlay() const override { return overlay; }

    // When

    /// Particles at the start, and at the start of each loop.
    int burst = 0;
    /// Particles a second, for `duration` seconds.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    float delay = 0;
    /// Plays whenever it is enabled.
    bool autoplay = true;
    /// Destroys the node once it and the systems below it have played and their last particle is gone.
    bool destroyWhenDone = false;
    int limit = 500;

    // Where and whither

    Shape shape = Shape::Disc;
    Vec2 area{0};
    /// In degrees, 90 being up. Without one, particles fly away from the middle.
    std::optional<float> direction;
    /// The whole width of the fan about the direction, in degrees.
    float spread = 0;
    RandomRange speed{1};
    /// Pulls down; a negative one lifts.
    float gravity = 0;
    /// How quickly the speed fades: a particle gets no further than `speed` / `drag`.
    float drag = 0;
    /// How far particles drift from side to side.
    float sway = 0;
    /// Whether particles stay behind when the node moves.
    bool worldSpace = true;

    // What they look like. A curve over life runs from 0 to 1.

    /// Each particle takes one of each at random.
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Color> colors;
    RandomRange life{1};
    /// Times the picture's own size.
    RandomRange size{1};
    RandomRange angle;
    /// In degrees a second.
    RandomRange spin;
    /// Turns the picture's top towards where it flies.
    bool alignToMotion = false;
    Curve sizeOverLife{{{0, 1}}};
    Curve alphaOverLife{{{0.7f, 1}, {1, 0}}};
    /// Tints, evenly spread over life.
    std::vector<Color> colorOverLife;
    /// Tints them all.
    Color color;
    /// For effects on a screen-space canvas.
    bool overlay = false;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// From 0 at its birth to 1 at its end.
        float age = 0;
        float life = 1;
        /// The node's scale at its birth, for a particle in world space.
        float unit = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
        float swayPhase = 0;
        Color color;
        size_t sprite = 0;
    };

    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

    void Restart();
    void RunEmission(float seconds);
    Particle MakeParticle();
    Vec2 BirthPlace(Vec2 outwards);
    void Move(Particle& particle, float seconds) const;
    Color ColorOf(const Particle& particle) const;
    bool IsDone() const;

    RandomStream random;
    std::vector<Particle> particles;
    bool emitting = false;
    bool hasPlayed = false;
    bool burstDue = false;
    /// Seconds into the loop; negative during the delay.
    float clock = 0;
    /// The part of a particle that the rate has earned.
    float owed = 0;
};

void RegisterParticles();
