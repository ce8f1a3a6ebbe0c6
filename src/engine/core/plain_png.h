#pragma once

#include "engine/core/image.h"

/// The short cut of `Image::Decode` for atlas pages, which are 8-bit RGBA in one chunk with no row filters: they
/// inflate straight into place. None for any other file.
std::optional<Image> DecodePlainPng(std::string_view bytes, Vec2i size);

/// Such a file, from its rows as PNG holds them: from the top, each after a 0 for no filter.
std::string EncodePlainPng(Vec2i size, std::span<const uint8_t> rows);
std::string EncodePlainPng(const Image& image);
