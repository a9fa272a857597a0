#pragma once

#include <string>

#include "screens/lobby/home/ui_lobby_button_base.h"

namespace tambrel {

class Image;

// Leads to the special modes, and tells in turn of the tickets, the battle and the boss.
class UILobbyButtonSpecial final : public UILobbyButtonBase {
  COMPONENT(UILobbyButtonSpecial, UILobbyButtonBase);

 public:
  void Init(Callback<> onClick);
  // Begins the facts anew.
  void RefreshToEnable() { rotation.Restart(RefreshInfoProcess()); }

 private:
  Task RefreshInfoProcess();
  void SetSpecialTicketInfo();
  void SetBattleInfo();
  void SetBossInfo();
  void ShowIcon(Ref<Image> icon);
  Task CountDownToBattle(std::string title, int deadline);

  Ref<Image> sprTicket;
  Ref<Image> sprBattle;
  Ref<Image> sprBoss;
  TaskSlot rotation{this};
  TaskSlot countdown{this};
};

}  // namespace tambrel
