/*
 * Decodes a video file through FFmpeg: pictures one by one as RGBA, the sound in one go as a WAV
 * file in memory. A `Track` joins a container handle to the decoder of one stream. The picture
 * track lives as long as the `VideoDecoder`, while `ReadSound` opens another, so neither moves the
 * other's place in the file. FFmpeg's error codes become `DataError`; a request to stop looks like
 * the end of the stream.
 */
#include "engine/video/video_decoder.h"

#include "engine/core/value.h"
#include "engine/video/ffmpeg.h"

namespace {

constexpr const char* CONTAINERS = "mov,matroska,avi,ogg,flv,mpegts";
constexpr int MOST_PIXELS = 4096 * 2304;
constexpr uint32_t SOUND_RATE = 44100;
constexpr uint16_t SOUND_CHANNELS = 2;
// Two channels of two bytes make 4 bytes for each moment of sound.
constexpr uint16_t BYTES_PER_MOMENT = SOUND_CHANNELS * sizeof(int16_t);
// 300 seconds: 300 * 44,100 * 4 = 52,920,000 bytes.
constexpr size_t MOST_SOUND_BYTES = 300 * SOUND_RATE * BYTES_PER_MOMENT;

// FFmpeg reports failure as a negative number. Other results pass through, so a call that returns
// a count can be wrapped too.
int Checked(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    AV(av_strerror)(result, reason, sizeof reason);
    throw DataError(reason);
}

template <class T>
std::shared_ptr<T> Own(T* object, void (*release)(T**)) {
    if (!object) throw std::bad_alloc();
    // FFmpeg's release functions take the address of a pointer and clear it, so the deleter passes
    // that of its own copy.
    return {object, [release](T* owned) { release(&owned); }};
}

std::shared_ptr<AVFormatContext> OpenContainer(const Path& file) {
    if (!files::Exists(file)) throw DataError("there is no such file");
    // This level holds for the whole process. Failures are still reported through `Checked`.
    AV(av_log_set_level)(AV_LOG_QUIET);
    AVDictionary* options = nullptr;
    AV(av_dict_set)(&options, "protocol_whitelist", "file", 0);
    AV(av_dict_set)(&options, "format_whitelist", CONTAINERS, 0);
    AVFormatContext* opened = nullptr;
    // The `file:` prefix keeps a colon in the path from being read as a protocol name.
    const int result = AV(avformat_open_input)(&opened, ("file:" + file.string()).c_str(), nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed before `Checked`
    // can throw. A failed open has already released the context, which is why `Own` comes after
    // the check.
    AV(av_dict_free)(&options);
    Checked(result);
    auto container = Own(opened, AV(avformat_close_input));
    Checked(AV(avformat_find_stream_info)(opened, nullptr));
    return container;
}

std::shared_ptr<SwrContext> MakeResampler(AVFrame& like) {
    AVChannelLayout stereo;
    AV(av_channel_layout_default)(&stereo, SOUND_CHANNELS);
    SwrContext* made = nullptr;
    Checked(AV(swr_alloc_set_opts2)(&made, &stereo, AV_SAMPLE_FMT_S16, SOUND_RATE, &like.ch_layout,
                                    static_cast<AVSampleFormat>(like.format), like.sample_rate, 0, nullptr));
    // Owned before `swr_init`, so a failure there still frees it.
    auto resampler = Own(made, AV(swr_free));
    Checked(AV(swr_init)(made));
    return resampler;
}

void AppendResampled(std::string& samples, SwrContext& resampler, const AVFrame& frame) {
    const size_t start = samples.size();
    // An upper bound that counts samples still held in the resampler. The string grows to it and
    // is then cut to what was made: 1,024 samples at 48,000 Hz become about 941, or 3,764 bytes.
    const int room = Checked(AV(swr_get_out_samples)(&resampler, frame.nb_samples));
    samples.resize(start + static_cast<size_t>(room) * BYTES_PER_MOMENT);
    auto* output = reinterpret_cast<uint8_t*>(samples.data() + start);
    const auto input = const_cast<const uint8_t**>(frame.extended_data);
    const int made = Checked(AV(swr_convert)(&resampler, &output, room, input, frame.nb_samples));
    samples.resize(start + static_cast<size_t>(made) * BYTES_PER_MOMENT);
}

std::string LittleEndian(size_t number, int bytes) {
    std::string text;
    // The lowest byte goes first: 44,100 is 0xAC44, so four bytes read 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> 8 * i);
    return text;
}

std::string WavFile(const std::string& samples) {
    // A chunk is a four-letter name, the body's size and the body. RIFF pads bodies of odd length,
    // but these are all even: the format takes 16 bytes and the samples 4 for each moment.
    const auto chunk = [](const char* name, const std::string& body) {
        return name + LittleEndian(body.size(), 4) + body;
    };
    constexpr int PCM = 1;
    const std::string format = LittleEndian(PCM, 2) + LittleEndian(SOUND_CHANNELS, 2) + LittleEndian(SOUND_RATE, 4) +
                               LittleEndian(SOUND_RATE * BYTES_PER_MOMENT, 4) + LittleEndian(BYTES_PER_MOMENT, 2) +
                               LittleEndian(16, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

}  // namespace

/// The pictures or the sound of a file, read through a handle of their own.
class VideoDecoder::Track {
public:
    Track(const Path& file, AVMediaType type) : container(OpenContainer(file)) {
        const AVCodec* codec = nullptr;
        const int index = AV(av_find_best_stream)(container.get(), type, -1, -1, &codec, 0);
        // Without a stream of this type, or a decoder for it, the track stays empty. `Next` and
        // `TimeOf` need `Exists` to be true.
        if (index < 0) return;
        stream = container->streams[index];
        decoder = Own(AV(avcodec_alloc_context3)(codec), AV(avcodec_free_context));
        Checked(AV(avcodec_parameters_to_context)(decoder.get(), stream->codecpar));
        // Must be set before the decoder opens, so that larger pictures are refused from the
        // start.
        decoder->max_pixels = MOST_PIXELS;
        Checked(AV(avcodec_open2)(decoder.get(), codec, nullptr));
    }

    bool Exists() const { return stream != nullptr; }
    double Duration() const { return static_cast<double>(container->duration) / AV_TIME_BASE; }

    /// Null after the last. It is good until the next call.
    AVFrame* Next(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const int result = AV(avcodec_receive_frame)(decoder.get(), frame.get());
            if (result == AVERROR_EOF) break;
            // `EAGAIN` means that the decoder needs more input. It may take several packets before
            // the first frame comes out.
            if (result != AVERROR(EAGAIN)) {
                Checked(result);
                return frame.get();
            }
            FeedPacket();
        }
        return nullptr;
    }

    double TimeOf(const AVFrame& decoded) const {
        if (decoded.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
        // Times count from the stream's own start: timestamp 4,004 with start 1,001 and a time
        // base of 1/30,000 is 3,003 / 30,000, about 0.1 seconds.
        const double start = stream->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(stream->start_time);
        return (static_cast<double>(decoded.best_effort_timestamp) - start) * av_q2d(stream->time_base);
    }

private:
    void FeedPacket() {
        // The packet is reused, so the data of the last one is released first.
        AV(av_packet_unref)(packet.get());
        const bool atEnd = AV(av_read_frame)(container.get(), packet.get()) < 0;
        // Packets of other streams are dropped, so a call may feed nothing and `Next` simply asks
        // again. A failed read counts as the end.
        if (atEnd || packet->stream_index == stream->index) {
            // A null packet tells the decoder to hand out the frames it still holds, after which
            // it reports `AVERROR_EOF`.
            Checked(AV(avcodec_send_packet)(decoder.get(), atEnd ? nullptr : packet.get()));
        }
    }

    std::shared_ptr<AVFormatContext> container;
    const AVStream* stream = nullptr;
    std::shared_ptr<AVCodecContext> decoder;
    std::shared_ptr<AVPacket> packet = Own(AV(av_packet_alloc)(), AV(av_packet_free));
    std::shared_ptr<AVFrame> frame = Own(AV(av_frame_alloc)(), AV(av_frame_free));
};

VideoDecoder::VideoDecoder(const Path& file, std::stop_token stop)
    : file(file), stop(std::move(stop)), pictures(std::make_unique<Track>(file, AVMEDIA_TYPE_VIDEO)) {
    // FFmpeg marks an unknown duration with a large negative number, so such files are refused
    // here too.
    if (!pictures->Exists() || Duration() <= 0) throw DataError("it holds no moving picture");
}

VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Duration() const {
    return pictures->Duration();
}

std::optional<VideoFrame> VideoDecoder::NextFrame() {
    const AVFrame* frame = pictures->Next(stop);
    if (!frame) return std::nullopt;
    const std::array shape{frame->width, frame->height, frame->format};
    // Size or pixel format can change within a stream, and a scaler fits only one combination.
    if (!scaler || shape != scalerShape) {
        scaler.reset(
            AV(sws_getContext)(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                               frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr),
            AV(sws_freeContext));
        scalerShape = shape;
    }
    if (!scaler) throw DataError("its pixels are of an unknown kind");

    // The scaler may write a little beyond the last pixel.
    constexpr size_t SLACK = 64;
    VideoFrame decoded{Image(frame->width, frame->height), pictures->TimeOf(*frame)};
    std::vector<Pixel>& pixels = decoded.picture.pixels;
    // The room must exist before `planes` takes its address, because growing the vector can move
    // the pixels.
    pixels.resize(pixels.size() + SLACK);
    uint8_t* const planes[4] = {&pixels.front().r};
    const int strides[4] = {frame->width * static_cast<int>(sizeof(Pixel))};
    AV(sws_scale)(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
    pixels.resize(pixels.size() - SLACK);
    // FFmpeg's rows run from the top; this puts the bottom row first. The slack is removed
    // beforehand, so only real pixels are flipped.
    decoded.picture.FlipRows();
    return decoded;
}

std::string VideoDecoder::ReadSound() const {
    Track sound(file, AVMEDIA_TYPE_AUDIO);
    AVFrame* frame = sound.Exists() ? sound.Next(stop) : nullptr;
    // No sound stream, no frames or an early stop all give an empty string rather than a WAV file
    // without samples.
    if (!frame) return {};

    const auto shapeOf = [](const AVFrame& one) {
        return std::array{one.format, one.sample_rate, one.ch_layout.nb_channels};
    };
    const std::array shape = shapeOf(*frame);
    const std::shared_ptr<SwrContext> resampler = MakeResampler(*frame);
    std::string samples;
    // The resampler is set up for the first frame's shape, so the sound ends where the shape
    // changes. The size is checked before each frame is added, so the last one may pass the limit
    // a little. A stop midway keeps what was read so far.
    for (; frame && shapeOf(*frame) == shape && samples.size() < MOST_SOUND_BYTES; frame = sound.Next(stop)) {
        AppendResampled(samples, *resampler, *frame);
    }
    return WavFile(samples);
}
