/*
 * Hands the sequence game and its result to the base panel through overrides.
 */
#pragma once

#include "minigames/frame/result_panel.h"

/// The sequence game's result card.
class SequenceGameOver : public ResultPanel {
public:
    static void Describe(Type<SequenceGameOver>& type);

private:
    MiniGame& Game() const override;
    Result GameResult() const override;
};
