#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

/// Writes a gzip file whose header carries a file name and a comment. Destroying it finishes it.
class GZipOutputStreamWithName {
public:
    GZipOutputStreamWithName(std::ostream& target, std::string name, std::string comment = "");
    ~GZipOutputStreamWithName();

    /// Throws std::out_of_range unless it is from 0 to 9.
    void SetLevel(int level);
    /// Throws std::logic_error after `Finish`.
    void Write(std::string_view bytes);
    void Finish();

private:
    struct Deflater;

    void Pump(int flush);

    std::ostream& target;
    std::string name;
    std::string comment;
    /// None once finished.
    std::unique_ptr<Deflater> deflater;
};
