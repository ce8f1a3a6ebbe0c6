#pragma once

#include <memory>
#include <vector>

/// An open output, stereo and behind a limiter. Voices can exist only while there is one. Private to this folder.
class AudioDevice {
public:
    // Both answer none when the device cannot be had.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles);
    ~AudioDevice();

    /// Has a loopback device mix that much more sound. Speakers keep their own time.
    void Advance(double seconds);
    std::vector<float> TakeRecording();

private:
    std::unique_ptr<Handles> handles;
    std::vector<float> recording;
    double framesOwed = 0;
};
