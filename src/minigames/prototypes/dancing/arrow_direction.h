/*
 * Names the four directions shared by the dance floor's arrows and sequences.
 */
#pragma once

enum class ArrowDirection { Up, Right, Down, Left };
