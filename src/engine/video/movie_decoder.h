#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace tambrel {

struct SoundFile;

// The bytes are no movie, or a damaged one, or one that is too large or too long.
class MovieError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads an MP4 movie that is held in memory, whoever made it. Every operation may throw MovieError.
// A thread of its own decodes a few pictures ahead and runs on into the next turn at the end, so that the caller's
// frames only pick up pictures that are ready; the pictures and their times are the same as if it decoded in turn.
class MovieDecoder {
 public:
  static constexpr size_t kMaxBytes = size_t{256} << 20;
  static constexpr int kMaxSide = 4096;
  static constexpr int kMaxSeconds = 300;

  explicit MovieDecoder(std::string bytes);
  ~MovieDecoder();

  int Width() const;
  int Height() const;
  double Seconds() const;
  // The whole sound track; null for a silent movie.
  std::shared_ptr<const SoundFile> DecodeSound() const;

  // Moves on to that moment. Answers with its RGBA pixels, top row first, good until the next call, or with none
  // while the last ones still hold. It waits only for a picture that is due and not yet decoded.
  std::span<const uint8_t> Advance(double seconds);
  // Back to the first picture.
  void Rewind();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace tambrel
