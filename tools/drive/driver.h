#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/account.h"
#include "drive/showcase.h"
#include "engine/application.h"
#include "engine/assets/picture.h"
#include "engine/base/date_time.h"
#include "engine/input/input_event.h"
#include "engine/platform/device.h"
#include "engine/scene/node.h"
#include "shell/game.h"

namespace tambrel {

namespace server {
class LocalServer;
}

// A step could not be done, or the game reported a fault or a missing asset during it.
class StepFailure : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  // With no data folder, a temporary one is used; with no server address, a local server of the driver's own.
  LaunchOptions launch;
  uint32_t seed = 1;
  glm::ivec2 size{1280, 720};
  // Real time in a window, instead of a simulated clock with no display.
  bool window = false;
  // With no display, frames still follow real time as a window's do: each one waits for its turn and moves the
  // clocks by the time that passed, so that a late frame shortens the timed steps as it would for a player.
  bool paced = false;
  // Mid-week and mid-month, and far from midnight both in UTC and on the server's clock.
  DateTime calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 15) + std::chrono::hours(3);
  // With the driver's own server, what the game is given in place of its address, such as a relay in front of it.
  std::function<std::string(const std::string& serverAddress)> relay;
  // Called just before and just after each of the game's frames, for measuring them alone.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;
};

// Plays the real game as a player would: by looking, waiting and touching. Any step may throw StepFailure.
// Nodes are named as FindVisible describes, and places are pixels of a screenshot: from its top left, with y down.
class Driver {
 public:
  static constexpr float kDefaultPatience = 30.0f;
  static constexpr float kDragSeconds = 0.3f;

  // Makes an empty world, with the same calendar, random numbers and device on every run.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  // Also starts the local server, which keeps its state in the data folder and follows the simulated calendar.
  void StartGame();
  // Skips the splash and the title: see essentials.h.
  void StartEssentials();
  // Puts one template alone on a backdrop. If the game is running, its scene is hidden.
  void Show(std::string_view templatePath);
  // Sets up the player's account in the driver's own server when the player next signs in. Throws StepFailure with
  // another server.
  void FurnishAccount(AccountPreset preset);
  // The step of the game that the opening movie and the first run complete, and those of the lobby's tutorials. The
  // driver's own server marks every account that signs in with all of them, as a long game would have left it,
  // unless one of these is asked for. Both throw StepFailure with another server.
  static constexpr std::string_view kFirstRunStep = "TUTO_START";
  static constexpr std::string_view kTutorialSteps =
      "TUTO_CHAMP1,TUTO_CHAMP2,TUTO_SHOP,TUTO_CAMP,TUTO_GUILD,TUTO_PRACTICE,TUTO_CHAMP3";
  // A new player, who meets the opening movie, the first run and then every tutorial.
  void MeetFirstRun();
  // A player who has the first run behind them, and meets every tutorial of the lobby.
  void MeetTutorials();
  // Every game that the driver starts is on a device that has shown the day's event window already, as one does after
  // the day's first sign-in, so that the lobby opens as on any later visit that day. Asked for before the sign-in, the
  // window opens as at the day's first; the next day's opens anyway.
  void MeetDailyNotice();
  bool HasOwnServer() const { return pendingAccount != nullptr; }
  // The driver's own server loses its game server, as races see it: their connections are cut from the server's side.
  // Throws StepFailure with another server.
  void StopGameServer();
  // None of those has been done yet.
  bool IsBlank() const { return !gameStarted && !showcase; }
  // Plays a skeleton's animation or a clip: in what is being shown, or else in the given node.
  void Play(std::string_view animation, std::string_view node = {});

  // --- Time ---

  void Step();
  void Wait(float seconds);
  // Lets a long while pass in the longest frames that the game's clock takes, a third of a second, and without keeping
  // pace with other clients: for a journey that must wait an hour in a room of its own.
  void FastForward(float seconds);
  // Sends the game to the background and brings it back once the calendar has moved on by `absence`, as after a
  // night away: its clocks leap in one frame, and the driver's own server follows them. Whole seconds up to
  // kLongestAbsence pass exactly.
  static constexpr TimeSpan kLongestAbsence = std::chrono::days(100);
  void StayAway(TimeSpan absence);
  Ref<Node> Until(std::string_view node, float seconds = kDefaultPatience);
  void UntilGone(std::string_view node, float seconds = kDefaultPatience);
  // `what` completes the sentence "waited in vain for …".
  void Until(const std::function<bool()>& condition, std::string_view what, float seconds = kDefaultPatience);
  // The same, saying only whether the condition came true in time.
  bool StepUntil(const std::function<bool()>& condition, float seconds);

  // --- Touching ---

  // A place where a touch reaches the node. Like a player, it gives the node a moment to appear or come clear.
  Vec2 Aim(std::string_view node);
  bool CanTap(std::string_view node) const;
  void Tap(std::string_view node) { Tap(Aim(node)); }
  void Tap(Vec2 place);
  // Each press that is held takes another finger, whose number it returns.
  int Press(Vec2 place);
  // Without a number, the finger that was pressed last.
  void Release(std::optional<int> finger = {});
  // The finger comes to rest before it lifts, so nothing is flung.
  void Drag(Vec2 from, Vec2 to, float seconds = kDragSeconds);
  void Type(std::string_view text);
  // What an input method shows while a word is being composed; empty when it gives up. Type commits it.
  void Compose(std::string_view text);
  void PressKey(Key key);
  // Sends the game to the background, or brings it back. Like a window that loses the focus, it lets go of every
  // finger and key first.
  void SetPaused(bool paused);
  // Gives the window a new size, in pixels.
  void Resize(glm::ivec2 size);

  // --- Looking ---

  // Waits a moment for the node to show exactly this text.
  void Expect(std::string_view node, std::string_view text);
  Picture Capture();
  void Shot(const Path& file);
  SimulatedDevice& GetDevice() { return device; }
  uint32_t Seed() const { return options.seed; }
  Application& GetApplication() { return application; }

 private:
  struct Finger {
    int id;
    Vec2 place;
  };

  std::string StartLocalServer();
  void WaitForNetwork();
  void KeepPaceWithRaces();
  // The server reads the clocks as they will stand after the frame, unless told otherwise.
  void StepBy(float seconds, bool isDrawn = true, bool readsClockAfter = true);
  void Touch(PointerEvent::Type type, const Finger& finger);

  DriverOptions options;
  Application application;
  SimulatedDevice& device;
  std::atomic<DateTime> serverTime;
  std::unique_ptr<server::LocalServer> localServer;
  // Read on the server's threads.
  struct PendingAccount;
  std::shared_ptr<PendingAccount> pendingAccount;
  std::optional<Showcase> showcase;
  std::vector<Finger> fingers;
  bool gameStarted = false;
  FramePacer pacer;
  std::chrono::steady_clock::time_point lastFrameBegan;
};

}  // namespace tambrel
