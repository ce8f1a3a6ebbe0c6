#pragma once

#include <vector>

/// The order in which the creatures of the sequence game hop: no creature twice in a row, and where it can be
/// helped, no creature where it stood in the previous sequence. When both rules cannot be kept at a place (two
/// creatures after a sequence of three or more), the rule on the previous sequence gives way there.
std::vector<int> DrawSequence(int length, int animalCount, const std::vector<int>& lastSequence);
