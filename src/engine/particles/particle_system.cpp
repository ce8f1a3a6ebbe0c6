/*
 * Emits, moves and draws 2D particles. `Restart` sets up the clock, and each `OnAnimate` then
 * moves the living particles, removes the expired ones and emits new ones by burst and rate.
 * `Draw` places a sprite for each particle from its state and the curves over its life. Playing,
 * stopping and clearing reach all systems that the owner finds in its children, so that an effect
 * of several systems acts as one.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/frame.h"
#include "engine/render/draw_list.h"

namespace {

/// In radians a second.
constexpr float SWAY_RATE = 4;
// Keeps the length of a life and of a loop above zero, as both are divided by.
constexpr float MIN_SECONDS = 0.01f;

uint64_t NextSeed() {
    // One stream shared by all systems hands out the seeds, so that each system draws its own
    // numbers.
    static RandomStream seeds;
    return seeds.Bits();
}

Mat4 Placement(Vec2 position, float degrees, float scale) {
    const Vec2 right = Rotated({scale, 0}, degrees);
    // The second axis is the first turned by a right angle, which keeps the scale equal both ways:
    // with no rotation, scale 2 gives (2, 0) and (0, 2).
    return {Vec4(right, 0, 0), Vec4(-right.y, right.x, 0, 0), Vec4(0, 0, 1, 0), Vec4(position, 0, 1)};
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("delay", &ParticleSystem::delay)
        .Field("autoplay", &ParticleSystem::autoplay)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Field("limit", &ParticleSystem::limit)
        .Field("shape", &ParticleSystem::shape)
        .Field("area", &ParticleSystem::area)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("speed", &ParticleSystem::speed)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("sway", &ParticleSystem::sway)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("sprites", &ParticleSystem::sprites)
        .Field("colors", &ParticleSystem::colors)
        .Field("life", &ParticleSystem::life)
        .Field("size", &ParticleSystem::size)
        .Field("angle", &ParticleSystem::angle)
        .Field("spin", &ParticleSystem::spin)
        .Field("alignToMotion", &ParticleSystem::alignToMotion)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("color", &ParticleSystem::color)
        .Field("overlay", &ParticleSystem::overlay)
        .Watch("emitting", &ParticleSystem::emitting)
        .Watch("count", &ParticleSystem::Count)
        .Action("Play", &ParticleSystem::Play)
        .Action("Stop", &ParticleSystem::Stop)
        .Action("Emit", &ParticleSystem::Emit);
}

ParticleSystem::ParticleSystem() : random(NextSeed()) {}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    // Only emission ends; living particles play out their lives.
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    hasPlayed = true;
    // What exceeds `limit` is dropped, not made up for later.
    for (int i = 0; i < count && Count() < limit; ++i) particles.push_back(MakeParticle());
}

void ParticleSystem::OnEnable() {
    if (autoplay) Restart();
}

void ParticleSystem::OnDisable() {
    emitting = hasPlayed = false;
    particles.clear();
}

void ParticleSystem::Restart() {
    emitting = hasPlayed = burstDue = true;
    // Negative while the delay lasts: a delay of 2 starts the clock at -2.
    clock = -delay;
    owed = 0;
}

void ParticleSystem::OnAnimate() {
    const float seconds = frame::Delta();
    // Moving comes before emission, so a new particle is first drawn where it was born.
    for (Particle& particle : particles) Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
    if (emitting) RunEmission(seconds);
    // `hasPlayed` protects a system that waits for its first `Play`: it is idle and empty too.
    if (destroyWhenDone && hasPlayed && IsDone()) Owner().Destroy();
}

void ParticleSystem::RunEmission(float seconds) {
    // Only time after the delay counts: from -0.1, a frame of 0.3 seconds emits for 0.2.
    const float start = std::max(clock, 0.0f);
    clock += seconds;
    if (clock < 0) return;
    if (std::exchange(burstDue, false)) Emit(burst);

    owed += rate * ((loop ? clock : std::min(clock, duration)) - start);
    // The fraction is carried over. At a rate of 20 and frames of 0.03 seconds, 0.6 is owed and
    // nothing emitted, then 1.2, which emits one and leaves 0.2.
    const float due = std::floor(owed);
    owed -= due;
    Emit(static_cast<int>(due));

    if (!loop) {
        // Without a rate, emission is over as soon as the burst is out.
        emitting = rate > 0 && clock < duration;
    } else if (clock >= duration) {
        clock = Repeat(clock, std::max(duration, MIN_SECONDS));
        // The next frame gives out this burst. A frame that spans several loops still leads to
        // just one.
        burstDue = true;
    }
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    const Vec2 anyWay = Rotated({1, 0}, random.Real(0, 360));
    Particle particle;
    particle.position = BirthPlace(anyWay);
    // A particle born at the very centre has no outward direction, so it takes the random one.
    const Vec2 outwards = Normalized(particle.position) == Vec2(0) ? anyWay : Normalized(particle.position);
    // `spread` is the whole angle: 30 turns the heading by up to 15 degrees either way.
    const Vec2 heading = Rotated(direction ? Rotated({1, 0}, *direction) : outwards, random.Real(-0.5f, 0.5f) * spread);
    particle.velocity = heading * speed.Draw(random);
    particle.life = std::max(life.Draw(random), MIN_SECONDS);
    particle.size = size.Draw(random);
    particle.angle = angle.Draw(random);
    particle.spin = spin.Draw(random);
    particle.swayPhase = random.Real(0, 2 * PI);
    particle.sprite = random.Int(0, static_cast<int>(sprites.size()));
    if (!colors.empty()) particle.color = colors[random.Int(0, static_cast<int>(colors.size()))];
    // Local particles follow the owner, whose matrix is applied on drawing. World ones are
    // converted once, here, and then go their own way.
    if (!worldSpace) return particle;

    const Mat4& matrix = Owner().WorldMatrix();
    particle.position = matrix * Vec4(particle.position, 0, 1);
    // The 0 leaves out the owner's position, which must not add to a velocity.
    particle.velocity = matrix * Vec4(particle.velocity, 0, 0);
    // The larger of the two axis scales, 3 for an owner scaled by (2, 3); it carries over to
    // gravity, sway and size.
    particle.unit = std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
    return particle;
}

Vec2 ParticleSystem::BirthPlace(Vec2 outwards) {
    if (shape == Shape::Box) return Vec2{random.Real(-0.5f, 0.5f), random.Real(-0.5f, 0.5f)} * area;
    // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
    // radius, which encloses a quarter of the area.
    return outwards * area / 2.0f * (shape == Shape::Ring ? 1 : std::sqrt(random.Real()));
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    // Age is a fraction of the life: half a second of a 2 second life adds 0.25.
    particle.age += seconds / particle.life;
    particle.velocity.y -= gravity * particle.unit * seconds;
    // Dividing never reverses the motion. With drag 5 and a frame of 0.5 seconds the speed falls
    // to 1/3.5, where multiplying by 1 - 2.5 would flip it.
    particle.velocity /= 1 + drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.swayPhase += SWAY_RATE * seconds;
    // The step of a sine wave, added like a velocity, so the swing of `sway` to either side
    // combines with the other motion.
    particle.position.x += sway * particle.unit * std::cos(particle.swayPhase) * SWAY_RATE * seconds;
    particle.angle += particle.spin * seconds;
}

bool ParticleSystem::IsDone() const {
    const auto isIdle = [](const ParticleSystem* system) { return !system->emitting && system->particles.empty(); };
    return isIdle(this) && std::ranges::all_of(Owner().GetAllInChildren<ParticleSystem>(), isIdle);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const Color tint = color * particle.color * Gradient(colorOverLife, particle.age);
    // Clamped because a curve may go beyond 0 to 1.
    return tint.WithAlpha(tint.a * Clamp01(alphaOverLife.Evaluate(particle.age)));
}

void ParticleSystem::Draw(DrawList& list) {
    for (const Particle& particle : particles) {
        // Also covers an empty `sprites` list, for which no index is valid.
        if (particle.sprite >= sprites.size() || !sprites[particle.sprite]) continue;
        const Sprite& sprite = *sprites[particle.sprite];
        // The angle from straight up: velocity (0, 1) gives 0 and (-1, 0) gives 90, so sprites
        // that align should point up.
        const float heading = alignToMotion ? glm::degrees(std::atan2(-particle.velocity.x, particle.velocity.y)) : 0;
        const float scale = particle.size * particle.unit * sizeOverLife.Evaluate(particle.age);
        const Mat4 placement = Placement(particle.position, particle.angle + heading, scale);
        list.SetTransform(worldSpace ? placement : Owner().WorldMatrix() * placement);
        list.AddSprite(sprite, sprite.LocalRect(), ColorOf(particle));
    }
}

// Particles may be anywhere, so a system is only ever out of view while it has none.
std::optional<Rect> ParticleSystem::LocalBounds() const {
    return particles.empty() ? std::optional(Rect{}) : std::nullopt;
}
