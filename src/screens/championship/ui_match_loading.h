#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace tambrel {

// Shows while opponents are being found.
class UIMatchLoading : public Component {
 public:
  // Empty until it has been made.
  static Ref<UIMatchLoading> Instance();
  // PENDING: multiplayer matching
  bool IsMatched() const { return false; }
  bool IsOpen() const { return false; }
  void Open(Callback<> /*onReady*/, Callback<> /*onCancel*/) {}
  void Close() {}
  void CancelMatch() {}
  // Hidden, it hands over at once.
  void CompleteMatch(Callback<> onComplete) {
    if (onComplete) onComplete();
  }
};

}  // namespace tambrel
