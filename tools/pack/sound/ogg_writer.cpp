/*
 * Encodes samples as an Ogg Vorbis stream held in memory. The writer's constructor sets up the
 * libraries and writes the headers; blocks of samples then pass through analysis into packets, and
 * packets into pages that are appended to one string. The calls must come in the order construct,
 * Write, Finish, with Finish called once, since it ends the stream and gives the string away.
 */
#include "pack/sound/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace tambrel::pack {
namespace {

constexpr float kQuality = 0.4f;
// Fixed rather than random, because the serial is written into the pages and would make equal
// sounds differ in their bytes.
constexpr int kStreamSerial = 1;
constexpr size_t kFramesAtOnce = 4096;

// The encoder's state, and the file so far.
class OggWriter {
 public:
  explicit OggWriter(int channels) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kSampleRate, kQuality) != 0) {
      throw std::runtime_error("the Vorbis encoder cannot start");
    }
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, kStreamSerial);
    WriteHeaders();
  }
  OggWriter(const OggWriter&) = delete;
  OggWriter& operator=(const OggWriter&) = delete;

  ~OggWriter() {
    // Released in the reverse order of setup, since the block and the state refer to what was set
    // up before them.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
  }

  void Write(const float* values, int frames) {
    // The library lends one array per channel, so the alternating values are dealt out to them.
    // Encode then reports how many frames were filled.
    float** channels = vorbis_analysis_buffer(&state, frames);
    for (int frame = 0; frame < frames; ++frame) {
      for (int channel = 0; channel < info.channels; ++channel) channels[channel][frame] = *values++;
    }
    Encode(frames);
  }

  std::string Finish() {
    // A count of 0 tells the encoder that the stream ends, so Write must not be called with no
    // frames.
    Encode(0);
    TakePages(ogg_stream_flush);
    return std::move(bytes);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    vorbis_comment_clear(&comment);
    // The flush closes the page, because Vorbis audio has to begin on a fresh one.
    TakePages(ogg_stream_flush);
  }

  void Encode(int frames) {
    vorbis_analysis_wrote(&state, frames);
    // One call to Write may complete several blocks or none; the library keeps the remainder for
    // later calls.
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet) == 1;) ogg_stream_packetin(&stream, &packet);
    }
    TakePages(ogg_stream_pageout);
  }

  // The function passed in decides what happens to a page that is not yet full: ogg_stream_pageout
  // leaves it waiting, ogg_stream_flush hands it out.
  void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&stream, &page) != 0;) {
      bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
      bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  vorbis_info info;
  vorbis_dsp_state state;
  vorbis_block block;
  ogg_stream_state stream;
  std::string bytes;
};

}  // namespace

std::string EncodeOgg(const Samples& samples) {
  OggWriter writer(samples.channels);
  // 10000 frames go in as 4096, 4096 and 1808. An empty sound skips the loop and still gets its
  // headers and its end.
  for (size_t frame = 0; frame < samples.Frames(); frame += kFramesAtOnce) {
    writer.Write(&samples.values[frame * samples.channels], std::min(kFramesAtOnce, samples.Frames() - frame));
  }
  return writer.Finish();
}

}  // namespace tambrel::pack
