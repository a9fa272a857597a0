#include "ui/windows/lobby_host.h"

#include "engine/scene/ref.h"

namespace tambrel {
namespace {

constexpr char kLobby[] = "[the lobby]";

// No lobby: asking for its stack, its camera or its way back is using an empty reference, and throws.
class AbsentLobby final : public LobbyHost {
 public:
  PopupStack& Popups() override { EmptyRefError::Throw(kLobby); }
  Ref<Camera> MainCamera() override { EmptyRefError::Throw(kLobby); }
  Ref<AudioManager> Audio() override { return nullptr; }
  void GoBack() override { EmptyRefError::Throw(kLobby); }
  void SetTouchable(bool) override { EmptyRefError::Throw(kLobby); }
};

const LobbyHost::StandIn<AbsentLobby> kAbsentLobby;

}  // namespace

}  // namespace tambrel
