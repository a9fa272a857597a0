#pragma once

namespace tambrel {

// What one play mode or boss stage adds to the HUD. A run has at most one, and the root passes each of its steps on
// to it. A mode overrides only the steps that the root is to drive.
class ModeHud {
 public:
  virtual ~ModeHud() = default;

  virtual void Init() {}
  virtual void Refresh() {}
  virtual void ShowGameStart() {}
  virtual void ShowUIGamePlay() {}
  virtual void HideUIGamePlay() {}
  virtual void ShowGameResult() {}
  virtual void HideGameResult() {}
  virtual void SetGold(float /*gold*/) {}
};

}  // namespace tambrel
