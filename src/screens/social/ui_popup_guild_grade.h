#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Label;
class UIContentGuildGrade;
class UICustomButton;
struct GameUserData;

// Where a guild member's grade is changed, the master's grade handed over among them.
class UIPopupGuildGrade final : public UIPopupBase {
  COMPONENT(UIPopupGuildGrade, UIPopupBase);

 public:
  static Ref<UIPopupGuildGrade> Instance() { return WindowInstance<UIPopupGuildGrade>(); }

  // Only for a member of the player's own guild.
  void Open(const std::shared_ptr<GameUserData>& member);

  int GetSelectedGrade() const { return selectedGrade; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void RefreshTextDatas();
  void RefreshRows();
  void OnSelected(int grade);
  void OnClickCancel();
  void OnClickConfirm();
  void SendChange();

  Ref<Label> lblTitle;
  // Master first.
  std::vector<Ref<UIContentGuildGrade>> uiGuildGrades;
  Ref<UICustomButton> btnCancel, btnConfirm;
  Ref<Label> lblCancel, lblConfirm;

  int userGrade = -1;
  int selectedGrade = -1;
  std::string seletedUserId;
};

}  // namespace tambrel
