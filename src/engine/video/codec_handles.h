#pragma once

// For source files only: it brings in the codec libraries.

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace tambrel {

// Frees one of the libraries' objects by its own function.
template <auto Free>
struct CodecDeleter {
  template <class T>
  void operator()(T* object) const {
    if constexpr (std::is_invocable_v<decltype(Free), T*>) {
      Free(object);
    } else {
      Free(&object);
    }
  }
};

template <class T, auto Free>
using CodecHandle = std::unique_ptr<T, CodecDeleter<Free>>;

using CoderHandle = CodecHandle<AVCodecContext, avcodec_free_context>;
using FrameHandle = CodecHandle<AVFrame, av_frame_free>;
using PacketHandle = CodecHandle<AVPacket, av_packet_free>;
using ScalerHandle = CodecHandle<SwsContext, sws_freeContext>;

}  // namespace tambrel
