#include "engine/particles/particle_system.h"

void RegisterParticles() {
    RegisterComponents<ParticleSystem>();
}
