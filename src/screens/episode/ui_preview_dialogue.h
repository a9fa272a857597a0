#pragma once

#include "run/runner/previews/ui_preview_base.h"

namespace tambrel {

class AudioManager;
class Sprite;

// A speaker of a dialogue or a tutorial, with a voice, an emoticon and perhaps a piece of land to stand on.
class UIPreviewDialogue final : public UIPreviewBase {
  COMPONENT(UIPreviewDialogue, UIPreviewBase);

 public:
  // `tileCode` is the land's theme in the lobby; in a run it is that of the land under the runner.
  void LoadPreview(std::string previewId, int tileCode);
  Ref<CharacterAnimation> GetCharAni() const { return CharAni(); }

  void StartDefaultAnimation() { StartAnimation(DefaultAnimation(), false); }
  // Idling and running loop; anything else plays once.
  void StartAnimation(std::string_view aniName, bool sound);
  // 1 faces the usual way, and any other value the other.
  void SetDir(int newDir);
  int GetDir() const { return dir; }

  // Takes the cells of a dialogue's row as they are. An empty name hides the emoticon.
  void StartEmoticonAnimation(std::string_view aniName, std::string_view loop, std::string_view x, std::string_view y,
                              std::string_view scl);
  void HideEmoticonAnimation();
  void DestroyEmoticonAni();

 private:
  void PlaceSpeaker();
  void ShowFloorTile(int tileCode);
  void Speak(std::string_view aniName);
  void SpeakAsCharacter(std::string_view aniName);
  void OnCompleteAnimation(std::string_view aniName);

  Ref<Node> objTile;
  Ref<Sprite> sprTile;
  Ref<CharacterAnimation> emoticonAni;
  Ref<AudioManager> audioManager;
  int dir = 0;
  // How far below its place a guide floats, in the preview's own units.
  float guideDrop = 0;
};

}  // namespace tambrel
