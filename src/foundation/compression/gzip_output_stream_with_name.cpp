#include "foundation/compression/gzip_output_stream_with_name.h"

#define ZLIB_CONST
#include <zlib.h>

#include <ostream>

#include "engine/core/wallclock.h"

namespace {

constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;
constexpr int UNKNOWN_SYSTEM = 255;

Bytef* HeaderText(std::string& text) {
    return text.empty() ? nullptr : reinterpret_cast<Bytef*>(text.data());
}

}  // namespace

struct GZipOutputStreamWithName::Deflater {
    ~Deflater() { deflateEnd(&stream); }

    z_stream stream{};
    gz_header header{};
    Bytef buffer[16 << 10];
};

GZipOutputStreamWithName::GZipOutputStreamWithName(std::ostream& target, std::string name, std::string comment)
    : target(target), name(std::move(name)), comment(std::move(comment)), deflater(std::make_unique<Deflater>()) {
    deflater->header = {.time = static_cast<uLong>(wallclock::Now()),
                        .os = UNKNOWN_SYSTEM,
                        .name = HeaderText(this->name),
                        .comment = HeaderText(this->comment)};
    z_stream* stream = &deflater->stream;
    deflateInit2(stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    deflateSetHeader(stream, &deflater->header);
}

GZipOutputStreamWithName::~GZipOutputStreamWithName() {
    Finish();
}

void GZipOutputStreamWithName::SetLevel(int level) {
    if (level < Z_NO_COMPRESSION || level > Z_BEST_COMPRESSION)
        throw std::out_of_range("Compression level must be 0-9");
    if (!deflater) return;
    // What was written at the old level must be out first.
    if (deflater->stream.total_in > 0) Pump(Z_BLOCK);
    deflateParams(&deflater->stream, level, Z_DEFAULT_STRATEGY);
}

void GZipOutputStreamWithName::Write(std::string_view bytes) {
    if (!deflater) throw std::logic_error("Write not permitted in current state");
    deflater->stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    deflater->stream.avail_in = static_cast<uInt>(bytes.size());
    Pump(Z_NO_FLUSH);
}

void GZipOutputStreamWithName::Finish() {
    if (!deflater) return;
    Pump(Z_FINISH);
    deflater.reset();
    target.flush();
}

void GZipOutputStreamWithName::Pump(int flush) {
    z_stream& stream = deflater->stream;
    do {
        stream.next_out = deflater->buffer;
        stream.avail_out = sizeof deflater->buffer;
        deflate(&stream, flush);
        target.write(reinterpret_cast<const char*>(deflater->buffer), stream.next_out - deflater->buffer);
    } while (stream.avail_out == 0);
}
