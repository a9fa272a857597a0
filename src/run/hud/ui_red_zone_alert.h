#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class ScreenAnchor;
class Widget;

// The warning that slides in from the left edge when a stage's red zone first shows.
class UIRedZoneAlert final : public Component {
  COMPONENT(UIRedZoneAlert, Component);

 public:
  void Init();
  void Hide() { SetActive(false); }
  void StartRedZoneAlert();

  void OnDestroy() override;

 private:
  Task RedZoneAlertProcess();
  Task Slide(float fromX, float toX);
  Task Pulse();
  void SetLine(float sweep, float alpha);

  Ref<Node> alertBody;
  // Keeps the alert at the left edge of a wide frame.
  Ref<ScreenAnchor> anchor;
  Ref<Label> lblRedZone;
  // Its shader reads "_LineTime" and "_LineColor".
  Ref<Widget> matRedZone;
  TaskSlot alert{this};
};

}  // namespace tambrel
