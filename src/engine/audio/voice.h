#pragma once

#include <memory>
#include <vector>

class AudioClip;
class SoundDecoder;

/// A channel of the open device, fed a little ahead of itself from a clip. Private to this folder.
class Voice {
public:
    struct Mix {
        float gain = 1;
        float pitch = 1;
        /// From -1 (left) to 1.
        float pan = 0;
    };

    /// None when the clip is damaged or the device has no channel left.
    static std::unique_ptr<Voice> Create(std::shared_ptr<AudioClip> clip, double fromSeconds);
    /// Starts waiting voices on the same sample.
    static void StartTogether(const std::vector<Voice*>& voices);

    Voice(unsigned channel, std::shared_ptr<AudioClip> clip, std::unique_ptr<SoundDecoder> decoder);
    ~Voice();
    Voice(const Voice&) = delete;

    void SetMix(Mix mix);
    /// Decodes a little more, never so much that a frame would be late.
    void Feed(bool loop);
    /// Called each frame in place of stopping dead, which would click.
    void FadeOut(double seconds);

    bool IsWaiting() const;
    bool IsFading() const { return isFading; }
    /// It has played all that it was fed, though the clip goes on.
    bool HasRunDry() const;
    bool IsSilent() const;

private:
    int Query(int property) const;
    void DiscardPlayedBuffers();
    bool QueueBuffer(bool loop);

    unsigned channel;
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<SoundDecoder> decoder;
    std::vector<unsigned> buffers;
    bool isExhausted = false;
    bool isFading = false;
    double fadedSeconds = 0;
};
