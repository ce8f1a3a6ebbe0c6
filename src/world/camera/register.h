/*
 * Declares the one function that registers the camera components.
 */
#pragma once

void RegisterWorldCamera();
