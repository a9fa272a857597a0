#include "engine/video/movie_decoder.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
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

// A picture that the worker has made, or the end of a turn through the movie.
struct Decoded {
  std::vector<uint8_t> pixels;
  double seconds = 0;
  int turn = 0;
  bool isEnd = false;
};

// Decoded pictures wait here for their time: enough to ride out a slow picture, few enough to keep memory low.
constexpr int kSlots = 3;

}  // namespace

struct MovieDecoder::State {
  std::string bytes;
  int width = 0;
  int height = 0;
  double seconds = 0;

  // The worker's alone.
  std::optional<Track> pictures;
  FrameHandle upcoming;
  ScalerHandle scaler;
  int workerTurn = 0;

  // Shared, under the mutex. The slots from `first` on, `count` of them, are ready in order; the worker fills the one
  // after them without the lock, since nobody else reads it.
  std::mutex mutex;
  std::condition_variable changed;
  std::array<Decoded, kSlots> slots;
  int first = 0;
  int count = 0;
  // A rewind in the middle of a turn asks the worker to start this one.
  int wantedTurn = 0;
  bool isStopping = false;
  std::optional<std::string> problem;

  // The caller's.
  int turn = 0;
  std::vector<uint8_t> shown;

  std::thread worker;

  void Work();
  // Null after the last picture of a turn.
  FrameHandle NextPicture();
  void Convert(const AVFrame& frame, std::vector<uint8_t>& into);
};

MovieDecoder::MovieDecoder(std::string bytes) : state(std::make_unique<State>()) {
  av_log_set_level(AV_LOG_QUIET);
  State& s = *state;
  s.bytes = std::move(bytes);
  const AVStream* stream = s.pictures.emplace(s.bytes, AVMEDIA_TYPE_VIDEO).Stream();
  s.upcoming = stream ? s.pictures->Next() : nullptr;
  Require(s.upcoming != nullptr, "it has no pictures");
  s.width = stream->codecpar->width;
  s.height = stream->codecpar->height;
  s.seconds = s.pictures->SecondsOf(stream->duration);
  Require(std::min(s.width, s.height) > 0 && std::max(s.width, s.height) <= kMaxSide, "it is too large");
  Require(s.seconds > 0 && s.seconds <= kMaxSeconds, "it is too long");
  const size_t size = size_t{4} * s.width * s.height + kScalerSlack;
  s.shown.resize(size);
  for (Decoded& slot : s.slots) slot.pixels.resize(size);
  s.worker = std::thread([&s] { s.Work(); });
}

MovieDecoder::~MovieDecoder() {
  {
    const std::lock_guard lock(state->mutex);
    state->isStopping = true;
  }
  state->changed.notify_all();
  state->worker.join();
}

int MovieDecoder::Width() const { return state->width; }
int MovieDecoder::Height() const { return state->height; }
double MovieDecoder::Seconds() const { return state->seconds; }

void MovieDecoder::Rewind() {
  {
    const std::lock_guard lock(state->mutex);
    state->wantedTurn = ++state->turn;
  }
  state->changed.notify_all();
}

std::span<const uint8_t> MovieDecoder::Advance(double seconds) {
  State& s = *state;
  bool isNew = false;
  {
    std::unique_lock lock(s.mutex);
    for (;;) {
      s.changed.wait(lock, [&] { return s.count > 0 || s.problem; });
      if (s.count == 0) throw MovieError(*s.problem);
      Decoded& next = s.slots[s.first];
      // Pictures of a turn that a rewind has left behind go unseen; the end of this one waits for the next rewind.
      if (next.turn == s.turn && (next.isEnd || next.seconds > seconds)) break;
      if (next.turn == s.turn) {
        std::swap(s.shown, next.pixels);
        isNew = true;
      }
      s.first = (s.first + 1) % kSlots;
      --s.count;
      s.changed.notify_all();
    }
  }
  if (!isNew) return {};
  return std::span(s.shown).first(s.shown.size() - kScalerSlack);
}

void MovieDecoder::State::Work() {
  try {
    for (;;) {
      int slot = 0;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isStopping || count < kSlots || wantedTurn > workerTurn; });
        if (isStopping) return;
        if (wantedTurn > workerTurn) {
          workerTurn = wantedTurn;
          pictures.reset();
          upcoming.reset();
        }
        if (count == kSlots) continue;
        slot = (first + count) % kSlots;
      }
      const FrameHandle frame = NextPicture();
      Decoded& made = slots[slot];
      made.turn = workerTurn;
      made.isEnd = frame == nullptr;
      if (frame) {
        made.seconds = pictures->SecondsOf(frame->best_effort_timestamp);
        Convert(*frame, made.pixels);
      } else {
        // Looping movies are the rule: the next turn is decoded before anyone asks for it.
        ++workerTurn;
        pictures.reset();
      }
      {
        const std::lock_guard lock(mutex);
        ++count;
      }
      changed.notify_all();
    }
  } catch (const MovieError& error) {
    {
      const std::lock_guard lock(mutex);
      problem = error.what();
    }
    changed.notify_all();
  }
}

FrameHandle MovieDecoder::State::NextPicture() {
  if (upcoming) return std::move(upcoming);
  if (!pictures) pictures.emplace(bytes, AVMEDIA_TYPE_VIDEO);
  Require(pictures->Stream() != nullptr, "it has no pictures");
  return pictures->Next();
}

void MovieDecoder::State::Convert(const AVFrame& frame, std::vector<uint8_t>& into) {
  scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                    static_cast<AVPixelFormat>(frame.format), width, height, AV_PIX_FMT_RGBA,
                                    SWS_BILINEAR, nullptr, nullptr, nullptr));
  Require(scaler != nullptr, "its pixels are of an unknown kind");
  uint8_t* const planes[4] = {into.data()};
  const int strides[4] = {4 * width};
  sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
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
