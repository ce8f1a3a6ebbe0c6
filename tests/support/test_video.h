#pragma once

#include <string>

/// The bytes of a real MP4 file of 160 by 90 pixels, with a tone. Its top half is white; its bottom half is red for the
/// first half of the time, and then blue.
std::string MakeTestVideo(double seconds);
