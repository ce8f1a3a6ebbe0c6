/*
 * Describes a marker component that has no fields to register.
 */
#include "creatures/animation/animation_generator.h"

void AnimationGenerator::Describe(Type<AnimationGenerator>& /*type*/) {}
