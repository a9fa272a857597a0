// The time that a member of a race may stay paused: one budget for the whole run.
#include "run/hud/ui_game_play_pause.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr float kTimerX = 313;
// It makes room for the notice.
constexpr float kExpiredTimerX = 448;

}  // namespace

void UIGamePlayPause::StartTimer() {
  objLeftSec->SetActive(true);
  objDisconnect->SetActive(false);
  objLeftSec->SetLocalX(kTimerX);
  timer.Restart(TimerProcess());
}

Task UIGamePlayPause::TimerProcess() {
  const float endTime = Time::RealNow() + totalLeftTime;
  for (; Time::RealNow() < endTime; co_await NextFrame()) {
    totalLeftTime = endTime - Time::RealNow();
    ShowLeftTime();
  }
  OnDisConnect();
}

void UIGamePlayPause::ShowLeftTime() {
  const int seconds = FloorToInt(totalLeftTime);
  // The hundredths are rounded; from .995 up they would read ".100" beside the same seconds, so they stop at .99.
  const int hundredths = std::min(ToInt((totalLeftTime - seconds) * 100 + 0.5f), 99);
  lblLeftSec->SetText(Format("{0:D2}", seconds));
  lblLeftMSec->SetText(Format(".{0:D2}", hundredths));
  lblLeftMSec->GetNode().SetLocalX(lblLeftSec->GetNode().LocalPosition().x + lblLeftSec->Width());
}

void UIGamePlayPause::OnDisConnect() {
  objLeftSec->SetLocalX(kExpiredTimerX);
  objDisconnect->SetActive(true);
  totalLeftTime = 0;
  ShowLeftTime();
  if (const auto sockets = SocketManager::Instance()) sockets->SocketDisconnectGamePlaying(0);
}

}  // namespace tambrel
