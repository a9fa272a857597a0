#include "bench/guild_chat.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "drive/account.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/input/key.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_content_guild_chat.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "server/sockets/community_server.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = UIGuildChatPanel::CHAT_LIST_MAX;
constexpr float kMostSeconds = 10;

Ref<UIGuildChatPanel> ChatPanel() {
  const Ref<Lobby> lobby = Lobby::Instance();
  return lobby ? lobby->uiGuildChatPanel : nullptr;
}

// The chat is open and each of its hundred rows shows a line at its full size.
bool AreRowsShown() {
  const Ref<UIGuildChatPanel> panel = ChatPanel();
  if (!panel || !panel->IsOpenPanel() || std::ssize(panel->GetShownChats()) < kRows) return false;
  return std::ranges::count_if(panel->GetRows(), [](const Ref<UIContentGuildChat>& row) {
           return row->GetNode().IsActiveInHierarchy() && row->GetNode().LocalScale().x == 1;
         }) == kRows;
}

// The first guild that the lobby's guild button finds, joined from its profile; then back on the home screen.
void JoinAGuild(Driver& game) {
  game.Tap("btnGuild");
  game.Until("UIPopupGuildSearch");
  game.Wait(0.5f);
  std::vector<Ref<Node>> rows;
  for (const Ref<Node>& row : FindVisible("UIPopupGuildSearch/uiRecycleScroll").at(0)->Children()) {
    if (row->IsActiveInHierarchy() && row->FindDescendant("lblGuildName")) rows.push_back(row);
  }
  std::ranges::sort(rows, std::greater{}, [](const Ref<Node>& row) { return row->WorldPosition().y; });
  game.Tap(rows.at(0)->FullName());
  game.Until("UIPopupGuildProfile");
  game.Wait(0.5f);
  game.Tap("btnJoinGuild");
  game.Until("UISystemPopup");
  game.Tap("UISystemPopup/btnOK");
  game.Until("UIGuildInfo");
  game.Wait(0.5f);
  game.PressKey(Key::Escape);
  game.Until("UILobby");
  game.Wait(0.5f);
}

void MeasureGuildChat() {
  FrameLog log;
  Driver game(log.Timing());
  log.driver = &game;
  AccountPreset account;
  account.Set("level=30");
  game.StartGame();
  game.FurnishAccount(account);
  SignInToLobby(game);
  ClearLobby(game);
  JoinAGuild(game);

  // The room is filled with the player's own lines, so that the chat has a hundred to show whatever it held. The
  // server takes a burst of lines and then one a second, on its own clock, so the rest wait their turn in real time;
  // the game goes on meanwhile, as it would for a player, so that its connections stay alive.
  using server::CommunityServer;
  const auto turn = std::chrono::milliseconds(CommunityServer::kChatMillisecondsEach) * 11 / 10;
  auto said = Clock::now();
  for (int line = 0; line < kRows; ++line) {
    if (line >= CommunityServer::kChatBurst) {
      while (Clock::now() - said < turn) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    SocketManager::Instance()->RequestGuildChat(fmt::format("Line {0} of the bench", line + 1));
    said = Clock::now();
    game.Step();
    game.Step();
  }
  game.Wait(1);

  const Vec2 button = game.Aim("btnOpenGuildChat");
  log.Clear();
  log.isRecording = true;
  const auto tapped = Clock::now();
  game.Tap(button);
  const bool isShown = game.StepUntil(AreRowsShown, kMostSeconds);
  const double opening = std::chrono::duration<double, std::milli>(Clock::now() - tapped).count();
  log.isRecording = false;
  const auto worst = [&]() -> std::optional<double> {
    if (log.milliseconds.empty()) return std::nullopt;
    return std::ranges::max(log.milliseconds);
  };
  Print("guild_chat_open_ms", isShown ? std::optional(opening) : std::nullopt);
  Print("guild_chat_open_frame_cpu_ms_max", isShown ? worst() : std::nullopt);
}

}  // namespace

bool MeasureGuildChatApart() { return MeasureApart("guild_chat", MeasureGuildChat); }

}  // namespace tambrel
