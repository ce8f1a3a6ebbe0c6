#pragma once

class Packer;

// The stages that turn sources into entries, files and pictures. They run side by side; `pipeline.cpp` lists them.

void PackArt(Packer& packer);
void PackSounds(Packer& packer);
void PackScenes(Packer& packer);
void PackTemplates(Packer& packer);
void PackData(Packer& packer);
void PackSettings(Packer& packer);
void PackFonts(Packer& packer);
void PackSplashes(Packer& packer);
void PackRigs(Packer& packer);

/// Runs after those, and turns the pictures into pages and sprites.
void PackAtlases(Packer& packer);
