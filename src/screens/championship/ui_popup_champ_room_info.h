#pragma once

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class TextInput;

// Creates a room to race in, or joins one by its number.
class UIPopupChampRoomInfo final : public UIPopupBase {
  COMPONENT(UIPopupChampRoomInfo, UIPopupBase);

 public:
  // The room number that asks for any lobby server.
  static constexpr char kAnyRoom[] = "-1";

  static Ref<UIPopupChampRoomInfo> Instance() { return WindowInstance<UIPopupChampRoomInfo>(); }

  void Open();
  // Empties the field, which then shows its hint.
  void InitInputLabel();

  void OnStart() override;

 private:
  void RefreshInputStyle();
  void OnClickCreateRoom();
  void OnClickJoin();

  Ref<TextInput> inputRoom;
  Ref<UICustomButton> btnJoin;
  Ref<UICustomButton> btnCreateRoom;
  Ref<Label> lblJoin;
  Ref<Label> lblCreateRoom;
  Ref<Label> lblRoomInfo;
  Ref<Label> lblRoomNumber;
};

}  // namespace tambrel
