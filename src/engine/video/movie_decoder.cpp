#include "engine/video/movie_decoder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_file.h"
#include "engine/video/codec_handles.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace tambrel {
namespace {

constexpr int kReadSize = 32 << 10;
constexpr int kStereo = 2;
// The scaler writes whole vectors, and may pass the last pixel.
constexpr size_t kScalerSlack = 256;

void Require(bool holds, const char* problem) {
  if (!holds) throw MovieError(problem);
}

void FreeInput(AVIOContext* input) {
  av_freep(&input->buffer);
  avio_context_free(&input);
}

// The pictures or the sound of a movie, frame by frame.
class Track {
 public:
  Track(std::string_view movie, AVMediaType type) : bytes(movie) {
    input.reset(
        avio_alloc_context(static_cast<uint8_t*>(av_malloc(kReadSize)), kReadSize, 0, this, &Read, nullptr, &Seek));
    AVFormatContext* opened = avformat_alloc_context();
    opened->pb = input.get();
    // The format is never guessed: some formats name further files and addresses to open.
    Require(avformat_open_input(&opened, nullptr, av_find_input_format("mp4"), nullptr) == 0, "it is no MP4 file");
    container.reset(opened);

    const std::span streams(opened->streams, opened->nb_streams);
    const auto found =
        std::ranges::find(streams, type, [](const AVStream* each) { return each->codecpar->codec_type; });
    if (found == streams.end()) return;
    stream = *found;
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    Require(codec != nullptr, "its codec is unknown");
    decoder.reset(avcodec_alloc_context3(codec));
    decoder->max_pixels = int64_t{MovieDecoder::kMaxSide} * MovieDecoder::kMaxSide;
    Require(avcodec_parameters_to_context(decoder.get(), stream->codecpar) >= 0 &&
                avcodec_open2(decoder.get(), codec, nullptr) == 0,
            "its codec cannot be opened");
  }
  Track(const Track&) = delete;

  // Null for a movie without such a track.
  const AVStream* Stream() const { return stream; }
  double SecondsOf(int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(stream->time_base); }

  // Null after the last.
  FrameHandle Next() {
    FrameHandle frame(av_frame_alloc());
    for (;;) {
      const int result = avcodec_receive_frame(decoder.get(), frame.get());
      if (result == 0) return frame;
      if (result == AVERROR_EOF) return nullptr;
      Require(result == AVERROR(EAGAIN), "it is damaged");
      FeedDecoder();
    }
  }

 private:
  void FeedDecoder() {
    const PacketHandle packet(av_packet_alloc());
    const int result = av_read_frame(container.get(), packet.get());
    Require(result == 0 || result == AVERROR_EOF, "it is cut off");
    if (result == 0 && packet->stream_index != stream->index) return;
    Require(avcodec_send_packet(decoder.get(), result == 0 ? packet.get() : nullptr) == 0, "it is damaged");
  }

  static int Read(void* self, uint8_t* buffer, int size) {
    Track& track = *static_cast<Track*>(self);
    const size_t count = track.bytes.copy(reinterpret_cast<char*>(buffer), size, track.position);
    track.position += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
  }

  // The library only ever asks for the size, or for a place counted from the start.
  static int64_t Seek(void* self, int64_t offset, int whence) {
    Track& track = *static_cast<Track*>(self);
    if (whence == AVSEEK_SIZE) return std::ssize(track.bytes);
    if (whence != SEEK_SET || offset < 0 || offset > std::ssize(track.bytes)) return AVERROR(EINVAL);
    track.position = offset;
    return offset;
  }

  std::string_view bytes;
  size_t position = 0;
  CodecHandle<AVIOContext, FreeInput> input;
  CodecHandle<AVFormatContext, avformat_close_input> container;
  const AVStream* stream = nullptr;
  CoderHandle decoder;
};

}  // namespace

struct MovieDecoder::State {
  std::string bytes;
  std::optional<Track> pictures;
  FrameHandle upcoming;
  ScalerHandle scaler;
  std::vector<uint8_t> pixels;
};

MovieDecoder::MovieDecoder(std::string bytes) : state(std::make_unique<State>()) {
  av_log_set_level(AV_LOG_QUIET);
  state->bytes = std::move(bytes);
  Rewind();
  Require(state->upcoming != nullptr, "it has no pictures");
  Require(std::min(Width(), Height()) > 0 && std::max(Width(), Height()) <= kMaxSide, "it is too large");
  Require(Seconds() > 0 && Seconds() <= kMaxSeconds, "it is too long");
  state->pixels.resize(size_t{4} * Width() * Height() + kScalerSlack);
}

MovieDecoder::~MovieDecoder() = default;

int MovieDecoder::Width() const { return state->pictures->Stream()->codecpar->width; }
int MovieDecoder::Height() const { return state->pictures->Stream()->codecpar->height; }
double MovieDecoder::Seconds() const { return state->pictures->SecondsOf(state->pictures->Stream()->duration); }

void MovieDecoder::Rewind() {
  Track& pictures = state->pictures.emplace(state->bytes, AVMEDIA_TYPE_VIDEO);
  state->upcoming = pictures.Stream() ? pictures.Next() : nullptr;
}

std::span<const uint8_t> MovieDecoder::Advance(double seconds) {
  FrameHandle due;
  while (state->upcoming && state->pictures->SecondsOf(state->upcoming->best_effort_timestamp) <= seconds) {
    due = std::exchange(state->upcoming, state->pictures->Next());
  }
  if (!due) return {};

  state->scaler.reset(sws_getCachedContext(state->scaler.release(), due->width, due->height,
                                           static_cast<AVPixelFormat>(due->format), Width(), Height(), AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
  Require(state->scaler != nullptr, "its pixels are of an unknown kind");
  uint8_t* const planes[4] = {state->pixels.data()};
  const int strides[4] = {4 * Width()};
  sws_scale(state->scaler.get(), due->data, due->linesize, 0, due->height, planes, strides);
  return std::span(state->pixels).first(state->pixels.size() - kScalerSlack);
}

std::shared_ptr<const SoundFile> MovieDecoder::DecodeSound() const {
  Track track(state->bytes, AVMEDIA_TYPE_AUDIO);
  if (!track.Stream()) return nullptr;

  const CodecHandle<SwrContext, swr_free> resampler(swr_alloc());
  const auto wanted = static_cast<size_t>(Seconds() * AudioDevice::kMixRate) * kStereo;
  std::vector<int16_t> samples;
  while (samples.size() < wanted) {
    const FrameHandle frame = track.Next();
    if (!frame) break;
    const FrameHandle mixed(av_frame_alloc());
    mixed->format = AV_SAMPLE_FMT_S16;
    mixed->sample_rate = AudioDevice::kMixRate;
    av_channel_layout_default(&mixed->ch_layout, kStereo);
    Require(swr_convert_frame(resampler.get(), mixed.get(), frame.get()) == 0, "its sound is damaged");
    const auto* first = reinterpret_cast<const int16_t*>(mixed->data[0]);
    samples.insert(samples.end(), first, first + static_cast<ptrdiff_t>(mixed->nb_samples) * kStereo);
  }
  return std::make_shared<SoundFile>(std::move(samples), kStereo, AudioDevice::kMixRate);
}

}  // namespace tambrel
