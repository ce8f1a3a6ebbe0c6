#include "foundation/compression/lzma.h"

#include <lzma.h>

#include <istream>
#include <ostream>

#include "engine/core/value.h"

namespace lzma {
namespace {

constexpr uint32_t DICTIONARY_BYTES = 4 << 20;
/// A header may ask for a dictionary of gigabytes.
constexpr uint64_t MOST_DECODER_MEMORY = 256 << 20;
constexpr size_t PROPERTY_BYTES = 5;
constexpr size_t BUFFER_BYTES = 64 << 10;

struct Coder : lzma_stream {
    Coder() : lzma_stream() {}
    ~Coder() { lzma_end(this); }

    /// Whether the stream came to its proper end.
    bool Run(std::istream& source, std::ostream& target) {
        std::vector<char> in(BUFFER_BYTES), out(BUFFER_BYTES);
        lzma_ret result = LZMA_OK;
        while (result == LZMA_OK && target) {
            if (avail_in == 0) {
                next_in = reinterpret_cast<const uint8_t*>(in.data());
                avail_in = source.read(in.data(), BUFFER_BYTES).gcount();
            }
            next_out = reinterpret_cast<uint8_t*>(out.data());
            avail_out = BUFFER_BYTES;
            result = lzma_code(this, source ? LZMA_RUN : LZMA_FINISH);
            target.write(out.data(), static_cast<std::streamsize>(BUFFER_BYTES - avail_out));
        }
        if (!target) throw std::runtime_error("cannot write an LZMA coder's output");
        return result == LZMA_STREAM_END;
    }
};

}  // namespace

void Encode(std::istream& plain, uint64_t length, std::ostream& packed) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = DICTIONARY_BYTES;
    // This filter writes no end marker, which the length in the header makes needless.
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    uint8_t properties[PROPERTY_BYTES];
    Coder encoder;
    const bool ready =
        lzma_properties_encode(filters, properties) == LZMA_OK && lzma_raw_encoder(&encoder, filters) == LZMA_OK;
    packed.write(reinterpret_cast<const char*>(properties), PROPERTY_BYTES);
    for (int shift = 0; shift < 64; shift += 8) packed.put(static_cast<char>(length >> shift));
    if (!ready || !encoder.Run(plain, packed) || encoder.total_in != length) {
        throw std::runtime_error("cannot compress with LZMA");
    }
}

void Decode(std::istream& packed, std::ostream& plain) {
    Coder decoder;
    if (lzma_alone_decoder(&decoder, MOST_DECODER_MEMORY) != LZMA_OK || !decoder.Run(packed, plain)) {
        throw DataError("the LZMA data is damaged");
    }
}

}  // namespace lzma
