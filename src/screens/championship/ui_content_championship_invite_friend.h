#pragma once

#include <string>

#include "core/web/state/game_user_data.h"
#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class Image;
class Label;
class UICustomToggle;
class UIFace;

// A friend of the waiting room's invitation list, whom the player selects, and who stays invited once asked.
class UIContentChampionshipInviteFriend final : public UIContentBase {
  COMPONENT(UIContentChampionshipInviteFriend, UIContentBase);

 public:
  static constexpr char kSelectedName[] = "3AA5FFFF";
  static constexpr char kUnselectedName[] = "155F94FF";
  static constexpr char kInvitedName[] = "5F5F5FFF";
  static constexpr char kOnlineMark[] = "00ff84";
  static constexpr char kPlayingMark[] = "ff4436";

  void RefreshData(const GameUserData& user);
  void RefreshToggle(bool on);
  void SetInvited();
  // The row's node is named by the status's number, which the grid sorts by: online rows come first.
  void RefreshStatus(UserStatus status);

  // Selected and not invited.
  bool IsSelect() const { return isSelect && !isInvited; }
  const std::string& GetUserId() const { return userId; }
  bool IsOnLine() const { return userStatus != UserStatus::OFF; }
  bool IsInvited() const { return isInvited; }

  void OnStart() override;

 private:
  void OnClickToggle();

  Ref<UICustomToggle> btnToggle;
  Ref<UIFace> uiFace;
  Ref<Image> sprStatus;
  Ref<Label> lblName;
  std::string userId;
  UserStatus userStatus = UserStatus::OFF;
  bool isSelect = false;
  bool isInvited = false;
};

}  // namespace tambrel
