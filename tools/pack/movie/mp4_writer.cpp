/*
 * Encodes drawn frames and samples into an MP4 file in a temporary folder and returns its bytes.
 * Each track pairs an encoder with a stream of the file. Both are set up before the header is
 * written, then all pictures go in, then all sound, and the trailer completes the file. Any failed
 * step throws, and the handles clean up.
 */
#include "pack/movie/mp4_writer.h"

#include <stdexcept>

#include "engine/base/files.h"
#include "engine/platform/temporary_folder.h"
#include "engine/video/codec_handles.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace tambrel::pack {
namespace {

constexpr int kSoundBitRate = 128'000;

// The libav calls report failure as a negative number; zero and above are success.
void Check(int result) {
  if (result < 0) throw std::runtime_error("the movie cannot be encoded");
}

// Closing a null output does nothing, so this also works when a step fails before the file is
// opened.
void CloseOutput(AVFormatContext* file) {
  avio_closep(&file->pb);
  avformat_free_context(file);
}

CoderHandle NewEncoder(const char* name, int ticksPerSecond) {
  const AVCodec* codec = avcodec_find_encoder_by_name(name);
  if (!codec) throw std::runtime_error(std::string("there is no encoder ") + name);
  CoderHandle encoder(avcodec_alloc_context3(codec));
  // Timestamps count in these ticks: one per picture, or one per sample of sound.
  encoder->time_base = {1, ticksPerSecond};
  // MP4 keeps the codec's setup data in the file header, not in the stream. The flag takes effect
  // only if set before the encoder is opened.
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  return encoder;
}

// One stream of the file, with its encoder.
class Track {
 public:
  Track(AVFormatContext& file, CoderHandle coder)
      : encoder(std::move(coder)), file(file), stream(*avformat_new_stream(&file, nullptr)) {
    // Opening fills in the setup data that the next line copies to the stream, so the order
    // matters.
    Check(avcodec_open2(encoder.get(), nullptr, nullptr));
    Check(avcodec_parameters_from_context(stream.codecpar, encoder.get()));
    // Only a wish: writing the header may change it, which is why Write rescales each packet.
    stream.time_base = encoder->time_base;
  }

  // Null ends the track.
  void Write(const AVFrame* frame) {
    Check(avcodec_send_frame(encoder.get(), frame));
    const PacketHandle packet(av_packet_alloc());
    // A frame may yield no packet yet, or several, so all that are ready are taken. After null the
    // encoder hands out what it held back.
    while (avcodec_receive_packet(encoder.get(), packet.get()) == 0) {
      if (packet->duration == 0) packet->duration = 1;  // Or the last picture would not count.
      av_packet_rescale_ts(packet.get(), encoder->time_base, stream.time_base);
      packet->stream_index = stream.index;
      // Orders the packets of both tracks by time, and takes over the packet's data, leaving it
      // blank for the next round.
      Check(av_interleaved_write_frame(&file, packet.get()));
    }
  }

  const CoderHandle encoder;

 private:
  AVFormatContext& file;
  AVStream& stream;
};

CoderHandle PictureEncoder(int width, int height) {
  CoderHandle encoder = NewEncoder("libx264", kFramesPerSecond);
  encoder->width = width;
  encoder->height = height;
  // This format halves the colour planes in both directions, so width and height should be even.
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->thread_count = 1;  // The same bytes on every machine.
  Check(av_opt_set(encoder->priv_data, "preset", "veryfast", 0));
  return encoder;
}

CoderHandle SoundEncoder(int channels) {
  CoderHandle encoder = NewEncoder("aac", kSampleRate);
  encoder->sample_rate = kSampleRate;
  // Planar floats: each channel has a plane of its own, which WriteSound fills.
  encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
  encoder->bit_rate = kSoundBitRate;
  av_channel_layout_default(&encoder->ch_layout, channels);
  return encoder;
}

void WritePictures(Track& track, float seconds, const FrameSource& frameAt) {
  const int width = track.encoder->width, height = track.encoder->height;
  // Changes only the colour format. RGB32 is a 32-bit pixel in native byte order, as cairo draws
  // it.
  const ScalerHandle scaler(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
  // A remainder shorter than one frame is dropped.
  for (int index = 0; index < static_cast<int>(seconds * kFramesPerSecond); ++index) {
    // A new frame each time, because the encoder may still hold on to earlier ones.
    const FrameHandle frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    frame->pts = index;
    Check(av_frame_get_buffer(frame.get(), 0));
    // Converted at once, since the source may reuse its buffer for the next frame. Its rows must
    // be packed without padding.
    const uint8_t* const planes[4] = {frameAt(static_cast<float>(index) / kFramesPerSecond)};
    const int strides[4] = {4 * width};
    sws_scale(scaler.get(), planes, strides, 0, height, frame->data, frame->linesize);
    track.Write(frame.get());
  }
  track.Write(nullptr);
}

void WriteSound(Track& track, float seconds, const Samples& sound) {
  // Known only once the encoder is open, which the track's constructor has seen to.
  const int length = track.encoder->frame_size;
  for (size_t first = 0; first < FramesIn(seconds); first += length) {
    const FrameHandle frame(av_frame_alloc());
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->nb_samples = length;
    frame->pts = static_cast<int64_t>(first);
    av_channel_layout_default(&frame->ch_layout, sound.channels);
    Check(av_frame_get_buffer(frame.get(), 0));
    for (int channel = 0; channel < sound.channels; ++channel) {
      auto* plane = reinterpret_cast<float*>(frame->data[channel]);
      for (int i = 0; i < length; ++i) {
        // Samples are interleaved: in stereo, frame 3 of channel 1 is value 7. The encoder gets
        // full frames, so what lies past the end of the sound is filled with silence.
        plane[i] = first + i < sound.Frames() ? sound.values[(first + i) * sound.channels + channel] : 0;
      }
    }
    track.Write(frame.get());
  }
  track.Write(nullptr);
}

}  // namespace

std::string EncodeMp4(int width, int height, float seconds, const FrameSource& frameAt, const Samples& sound) {
  av_log_set_level(AV_LOG_ERROR);
  const TemporaryFolder folder;
  // The MP4 muxer goes back to fill in sizes, so it writes to a real file that can seek.
  const Path path = folder.GetPath() / "movie.mp4";
  AVFormatContext* opened = nullptr;
  Check(avformat_alloc_output_context2(&opened, nullptr, "mp4", nullptr));
  const CodecHandle<AVFormatContext, CloseOutput> file(opened);
  // Streams cannot be added once the header is written.
  Track pictures(*file, PictureEncoder(width, height));
  Track soundTrack(*file, SoundEncoder(sound.channels));

  Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
  Check(avformat_write_header(file.get(), nullptr));
  WritePictures(pictures, seconds, frameAt);
  WriteSound(soundTrack, seconds, sound);
  // Writes the index that players need and flushes the output, so the file can be read while still
  // open.
  Check(av_write_trailer(file.get()));
  return ReadFile(path).value();
}

}  // namespace tambrel::pack
