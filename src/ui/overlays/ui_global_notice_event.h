#pragma once

#include <cstdint>
#include <string>

#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Image;
class Label;

// The toast that tells how many of an event's coins were just gained and how many are held now. It slides up, stays
// a moment and slides away.
class UIGlobalNoticeEvent final : public UIGlobalBase {
  COMPONENT(UIGlobalNoticeEvent, UIGlobalBase);

 public:
  static constexpr float NOTICE_APPEAR_SEC = 0.5f;
  static constexpr float NOTICE_WAIT_SEC = 1.5f;

  static Ref<UIGlobalNoticeEvent> Instance() { return WindowInstance<UIGlobalNoticeEvent>(); }

  // Closes at once unless the id names a mission event and some coins were gained. Opened again, it starts over.
  void Open(const std::string& eventId, int64_t acquiredCoinCount);

  void OnDestroy() override;

 private:
  Task AppearProcess();
  Task DisappearProcess();
  void SetHeight(float y);

  Ref<Image> sprEvent;
  Ref<Label> lblText;
  Ref<Image> sprEvent2;
  Ref<Label> lblTotal;
  // What slides; the window itself stays at the centre of its camera.
  Ref<Node> objNotice;

  TaskSlot sliding{this};
};

}  // namespace tambrel
