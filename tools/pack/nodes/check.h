#pragma once

#include "pack/bundles/pack_writer.h"
#include "pack/packer.h"

/// Loads every scene and template with the engine's own loader, and throws its complaints, one to a line. Each sees
/// only the assets that it can count on in the game: the built-in ones, and those of its bundle and the bundles needed.
void CheckNodes(const Packer& packer, const std::string& resources, const PackContents& pack);
