#pragma once

#include "minigames/prototypes/flying/power_ups/base_power_up.h"

struct Contact2D;
struct Template;

// The five power-ups. Each is only what it does when collected, so they share a file.

/// One life back, up to three.
class LifePowerUp : public BasePowerUp {
public:
    static void Describe(Type<LifePowerUp>& type);
    void ApplyPowerUp() override;
};

/// Slows the scrolling for a while.
class DiamondPowerUp : public BasePowerUp {
public:
    static void Describe(Type<DiamondPowerUp>& type);
    void ApplyPowerUp() override;
};

/// Pulls coins and power-ups to the creature for a while.
class CrownPowerUp : public BasePowerUp {
public:
    static void Describe(Type<CrownPowerUp>& type);
    void ApplyPowerUp() override;

private:
    std::shared_ptr<Template> coinAtractor;
};

/// The creature shoots the obstacles ahead of it for a while.
class LaserPowerUp : public BasePowerUp {
public:
    static void Describe(Type<LaserPowerUp>& type);
    void ApplyPowerUp() override;

private:
    std::shared_ptr<Template> laser;
};

/// Speeds the scrolling up for a while, and the creature smashes the obstacles it meets.
class StarPowerUp : public BasePowerUp {
public:
    static void Describe(Type<StarPowerUp>& type);
    void ApplyPowerUp() override;

    /// How an obstacle breaks: it needs nothing of the power-up, which is long gone when it happens.
    struct Smash {
        float strength = 1;
        int amountOfParticles = 12;
        std::shared_ptr<Template> particle;
        /// How long a piece flies, shrinking away, before it is removed.
        float particleSeconds = 1.2f;
    };
    static void ObliterateObstacle(const Smash& smash, const Contact2D& contact);

private:
    float strength = 1;
    int amountOfParticles = 12;
    std::shared_ptr<Template> particle;
    float particleSeconds = 1.2f;
};
