#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class VideoPlayer;

// Plays downloaded movies inside a screen, with an indicator for a slow start and a text for a failure.
class UIPlayMovie final : public Component {
  COMPONENT(UIPlayMovie, Component);

 public:
  // Names have no suffix. The movies play in turn, without end.
  void StartPlayMovie(const std::string& fileName) { StartPlayMovie(std::vector{fileName}); }
  void StartPlayMovie(std::vector<std::string> names);
  // Once, and slowed down. The callback runs when it is ready.
  void StartPlayStreamingMovie(const std::string& url, Callback<> callback);
  void PauseMovie();

 private:
  void Init();
  void PlayMovie();
  void HideNotices();
  Task WatchLoading();

  void OnStarted();
  void OnPrepared();
  void OnEndReached();
  void OnError();

  Ref<VideoPlayer> videoPlayer;
  Ref<Node> objLoading;
  Ref<Label> lblText;
  Callback<> startCallback;
  std::vector<std::string> playlist;
  size_t count = 0;
  TaskSlot loadingWatch{this};
};

}  // namespace tambrel
