#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "records/offer_payloads.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
struct EventData;

// One tab of the event popup: an event's or a notice's name, a line beside the chosen one, and a badge.
class UIContentEvent final : public Component {
  COMPONENT(UIContentEvent, Component);

 public:
  using OnOpenEvent = Callback<std::string>;
  using OnOpenNotice = Callback<P_NoticeData>;

  void RefreshData(const std::shared_ptr<EventData>& event, OnOpenEvent onOpen);
  void RefreshData(const P_NoticeData& notice, OnOpenNotice onOpen);
  void RefreshToggle(const std::string& id);
  void RefreshBadge();
  void Disable();

  // The event's or the notice's id.
  std::string Id() const;
  const Ref<Label>& NameLabel() const { return lblName; }

  void OnStart() override;

 private:
  void Show(const std::string& name);
  void SetBadge(const std::string& text);
  void OnClick();

  Ref<UICustomButton> btnEvent;
  Ref<Image> sprLine;
  Ref<Label> lblName;
  Ref<Label> lblName2;
  Ref<Node> objBadge;
  Ref<Label> lblBadge;

  OnOpenEvent onOpenEvent;
  OnOpenNotice onOpenNotice;
  std::shared_ptr<EventData> eventData;
  std::optional<P_NoticeData> noticeData;
};

}  // namespace tambrel
