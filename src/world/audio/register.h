/*
 * Declares the call that makes the audio components known.
 */
#pragma once

void RegisterWorldAudio();
