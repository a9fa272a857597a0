#pragma once

#include <memory>
#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/front_end_slot.h"

namespace tambrel {

struct GameUserData;

// All that the player's state, and the commands that change it, ask of the screens above them. The game's own lives
// with the lobby.
class GameDataFrontEnd : public FrontEndSlot<GameDataFrontEnd> {
 public:
  virtual ~GameDataFrontEnd() = default;

  // A system popup with one button.
  virtual void OpenMessage(const std::string& text) = 0;
  // A system popup that asks, with a button to cancel and one to go on.
  virtual void OpenQuestion(const std::string& text, Callback<> onOK) = 0;
  // The toast at the top of the screen.
  virtual void OpenNotice(const std::string& text, Callback<> onClosed) = 0;

  virtual bool IsInLobby() = 0;
  // Opens the shop at that kind in the lobby; false, with nothing done, outside the lobby.
  virtual bool OpenShop(const std::string& shopType) = 0;
  // The profile popup takes the record anew.
  virtual void RefreshUserProfile(const std::shared_ptr<GameUserData>& user) = 0;
};

}  // namespace tambrel
