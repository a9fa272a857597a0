#pragma once

#include "engine/base/files.h"
#include "engine/scene/component.h"

namespace tambrel {

class VideoPlayer;

// One playing of a movie on black, over the whole game, which it keeps from being touched.
class FullScreenMovie final : public Component {
  COMPONENT(FullScreenMovie, Component);

 public:
  // The callback runs once: at the end, on an error, or on a touch if the movie may be skipped.
  static void Play(const Path& file, bool possibleSkip, Callback<> onEnd);

 private:
  void End();

  Ref<Node> backdrop;
  Ref<VideoPlayer> videoPlayer;
  Callback<> onEnded;
};

}  // namespace tambrel
