#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

/// Reads the samples of a sound file that lies in memory.
class SoundDecoder {
public:
    /// Throws `DataError` when the bytes are no sound that can be played.
    explicit SoundDecoder(std::shared_ptr<const std::string> bytes);
    ~SoundDecoder();

    int Channels() const;
    int SampleRate() const;
    /// In seconds.
    double Length() const;

    void Seek(double seconds);
    /// Fills `samples`, channel by channel in turn, and answers how many there were. Fewer means the end, or damage.
    size_t Read(std::span<float> samples);
    /// Whether every sample that the file promises has been read.
    bool IsAtEnd() const;

private:
    struct File;
    std::unique_ptr<File> file;
};
