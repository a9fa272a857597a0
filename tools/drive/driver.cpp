#include "drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "core/app/game_options.h"
#include "core/web/state/server_clock.h"
#include "drive/essentials.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/base/fault.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/platform/folders.h"
#include "engine/platform/http.h"
#include "engine/platform/tcp.h"
#include "engine/scene/clock.h"
#include "engine/scene/time.h"
#include "engine/scene/world_state.h"
#include "records/sign_in_records.h"
#include "server/handlers/handlers.h"
#include "server/local_server.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;

// The real time that a silent server is given before the simulated clock moves on without it. Our own always answers,
// though slowly on a busy machine.
constexpr auto kPatienceWithStrangers = 1s;
constexpr auto kPatienceWithOwnServer = 20s;
// How long a player waits for a button to slide in, or for a label to catch up.
constexpr float kMoment = 3.0f;
constexpr float kRestBeforeLifting = 0.2f;
// A day of the month that is never today.
constexpr int kNoDay = -1;

int FramesIn(float seconds) { return RoundToInt(seconds * kFramesPerSecond); }

void FailOnFaults() {
  const std::vector<std::string> faults = TakeFaults();
  if (!faults.empty()) throw StepFailure(Join(faults, "\n"));
}

StepFailure NotVisible(std::string_view node) { return StepFailure(fmt::format("{} is not visible", node)); }

// The calendar as the driver's own server reads it when the game's real-time clock is to move on by `ahead` before the
// game reads the answer: at the whole seconds that the game will then count its deadlines from, as it counts them.
// The calendar itself is read to the millisecond, a frame or two before the answers are: two answers a moment apart
// could then set one deadline a second apart, and a countdown that was opened again read a minute more than before.
DateTime ServerCalendar(float ahead) {
  const Clock& clock = WorldState<Clock>();
  if (!clock.simulatedStart) return Time::UtcNow();
  const double realNow = clock.realNow + ahead;
  return *clock.simulatedStart + std::chrono::seconds(ToInt(static_cast<float>(realNow)));
}

}  // namespace

Driver::Driver(DriverOptions chosen)
    : options(std::move(chosen)),
      application({.title = kGameTitle, .size = options.size, .offscreen = !options.window}),
      device(Device::Install<SimulatedDevice>()) {
  Random::Seed(options.seed);
  Time::SimulateCalendar(options.calendar);
  if (!options.launch.dataFolder.empty()) Folders::Use(options.launch.dataFolder);
}

Driver::~Driver() = default;

struct Driver::PendingAccount {
  std::mutex lock;
  std::optional<AccountPreset> preset;
  // A new player's first sign-in leads to the opening movie and the first run, and the lobby then has a tutorial for
  // each of its screens. Unless a script asks for them, the account has those steps behind it, as a restored one
  // does, and the title goes on to a lobby of no tutorials.
  enum class Shown { Everything, FirstRun, Nothing };
  Shown shown = Shown::Everything;
};

void Driver::StartGame() {
  if (options.launch.serverAddress.empty()) {
    options.launch.serverAddress = StartLocalServer();
    if (options.relay) options.launch.serverAddress = options.relay(options.launch.serverAddress);
  }
  const int64_t now = std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count();
  GameOptions::SetDailyNoticePopupDay(DayOfMonth(ServerDateTime(now)));
  tambrel::StartGame(options.launch);
  gameStarted = true;
  Step();
}

void Driver::StartEssentials() {
  tambrel::StartEssentials();
  gameStarted = true;
  Step();
}

std::string Driver::StartLocalServer() {
  serverTime = ServerCalendar(0);
  pendingAccount = std::make_shared<PendingAccount>();
  // Before the sign-in's first reading of the account.
  server::CommandTable commands = server::GameCommands();
  commands.Precede(WebCommand<ToS_INIT>::kRequestName, [pending = pendingAccount](server::Call& call) {
    const std::scoped_lock lock(pending->lock);
    if (pending->preset) std::exchange(pending->preset, std::nullopt)->WriteInto(call);
    if (pending->shown != PendingAccount::Shown::Nothing) GiveSteps(call, kFirstRunStep);
    if (pending->shown == PendingAccount::Shown::Everything) GiveSteps(call, kTutorialSteps);
  });
  localServer = std::make_unique<server::LocalServer>(
      server::ServerSettings{.dataFolder = Folders::Data() / "server", .clock = [this] { return serverTime.load(); }},
      std::move(commands));
  return localServer->Address();
}

void Driver::FurnishAccount(AccountPreset preset) {
  if (!pendingAccount) throw StepFailure("only the driver's own server keeps accounts that it can set up");
  const std::scoped_lock lock(pendingAccount->lock);
  pendingAccount->preset = std::move(preset);
}

void Driver::MeetFirstRun() {
  if (!pendingAccount) throw StepFailure("only the driver's own server keeps accounts that it can set up");
  const std::scoped_lock lock(pendingAccount->lock);
  pendingAccount->shown = PendingAccount::Shown::Nothing;
}

void Driver::MeetTutorials() {
  if (!pendingAccount) throw StepFailure("only the driver's own server keeps accounts that it can set up");
  const std::scoped_lock lock(pendingAccount->lock);
  pendingAccount->shown = PendingAccount::Shown::FirstRun;
}

void Driver::MeetDailyNotice() { GameOptions::SetDailyNoticePopupDay(kNoDay); }

void Driver::StopGameServer() {
  if (!localServer) throw StepFailure("only the driver's own server can be told to lose its game server");
  localServer->StopGameServer();
}

void Driver::Show(std::string_view templatePath) {
  showcase.reset();
  showcase.emplace(templatePath);
  // One frame starts and poses it, and the next is drawn by a camera that fits.
  Step();
  showcase->FitCamera();
  Step();
}

void Driver::Play(std::string_view animation, std::string_view node) {
  if (node.empty() && !showcase) throw StepFailure("nothing is being shown");
  const Ref<Node> root = node.empty() ? showcase->Subject() : Until(node, kMoment);
  if (!PlayAnimation(*root, animation)) throw StepFailure(fmt::format("there is no animation or clip {}", animation));
  Step();
}

void Driver::Step() {
  if (Application::IsQuitting()) throw StepFailure("the game has quit");
  const bool isSimulated = !options.window && !options.paced;
  // The answers that this frame settles are read in it; a request that it sends is answered during it, and read in
  // the next, of the same length.
  serverTime = ServerCalendar(isSimulated ? kFrameStep : 0);
  if (options.window) {
    application.RunFrame();
  } else {
    WaitForNetwork();
    if (isSimulated) serverTime = ServerCalendar(2 * kFrameStep);
    // A frame is timed from after the wait that keeps pace with other clients: that wait is not the frame's work.
    if (!options.paced) KeepPaceWithRaces();
    if (options.beforeFrame) options.beforeFrame();
    application.StepFrame(options.paced ? pacer.WaitForFrame() : kFrameStep);
    if (options.afterFrame) options.afterFrame();
  }
  FailOnFaults();
}

void Driver::FastForward(float seconds) {
  if (options.window || options.paced) throw StepFailure("only the simulated clock can be hurried");
  constexpr float kLongestFrame = 1.0f / 3.0f;
  // Drawing is most of a frame's cost; one frame in a few is drawn, and the last, so that what is shown is current.
  constexpr int kDrawnEvery = 30;
  for (int frames = RoundToInt(seconds / kLongestFrame); frames > 0; --frames) {
    StepBy(kLongestFrame, frames % kDrawnEvery == 1);
  }
}

void Driver::StayAway(TimeSpan absence) {
  if (options.window) throw StepFailure("only the simulated clock can leap");
  if (absence <= TimeSpan::zero() || absence > kLongestAbsence)
    throw StepFailure(fmt::format("an absence lasts more than nothing and at most {} days",
                                  std::chrono::floor<std::chrono::days>(kLongestAbsence).count()));
  SetPaused(true);
  // What was asked before the absence is answered as it was asked.
  serverTime = ServerCalendar(0);
  StepBy(std::chrono::duration<float>(absence).count(), false, false);
  SetPaused(false);
}

void Driver::StepBy(float seconds, bool isDrawn, bool readsClockAfter) {
  if (Application::IsQuitting()) throw StepFailure("the game has quit");
  if (readsClockAfter) serverTime = ServerCalendar(seconds);
  WaitForNetwork();
  if (readsClockAfter) serverTime = ServerCalendar(2 * seconds);
  isDrawn ? application.StepFrame(seconds) : application.StepFrameUndrawn(seconds);
  lastFrameBegan = std::chrono::steady_clock::now();
  FailOnFaults();
}

// Clients that race each other agree on time only when none of them runs ahead of the real clock.
void Driver::KeepPaceWithRaces() {
  const auto step =
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrameStep));
  const Ref<SocketManager> sockets = SocketManager::Instance();
  if (sockets && sockets->IsConnected()) std::this_thread::sleep_until(lastFrameBegan + step);
  lastFrameBegan = std::chrono::steady_clock::now();
}

void Driver::WaitForNetwork() {
  const auto patience = localServer ? kPatienceWithOwnServer : kPatienceWithStrangers;
  Http::Settle(patience);
  Tcp::Settle(patience);
}

void Driver::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
  if (!StepUntil(condition, seconds)) throw StepFailure(fmt::format("waited {} s in vain for {}", seconds, what));
}

Ref<Node> Driver::Until(std::string_view node, float seconds) {
  Until([&] { return !FindVisible(node).empty(); }, node, seconds);
  return FindVisible(node).front();
}

void Driver::UntilGone(std::string_view node, float seconds) {
  Until([&] { return FindVisible(node).empty(); }, fmt::format("{} to go", node), seconds);
}

bool Driver::CanTap(std::string_view node) const { return FindTouchPlace(node).has_value(); }

Vec2 Driver::Aim(std::string_view node) {
  // A button that is still sliding in would slip from under the finger.
  std::optional<Vec2> place;
  const auto holdsStill = [&] {
    const std::optional<Vec2> last = std::exchange(place, FindTouchPlace(node));
    return last && place && glm::distance(*last, *place) < 2.0f;
  };
  StepUntil(holdsStill, kMoment);
  if (place) return *place;

  const std::vector<Ref<Node>> matches = FindVisible(node);
  if (matches.empty()) throw NotVisible(node);
  throw StepFailure(fmt::format("{} cannot be touched: {}", node, WhyUntouchable(*matches.front())));
}

void Driver::Tap(Vec2 place) { Release(Press(place)); }

int Driver::Press(Vec2 place) {
  int id = kMousePointer;
  while (std::ranges::count(fingers, id, &Finger::id) > 0) ++id;
  fingers.push_back({id, place});
  Touch(PointerEvent::Type::Press, fingers.back());
  return id;
}

void Driver::Release(std::optional<int> finger) {
  if (!finger && !fingers.empty()) finger = fingers.back().id;
  const auto found = std::ranges::find(fingers, finger, &Finger::id);
  if (found == fingers.end()) throw StepFailure("there is no such press to release");
  const Finger lifted = *found;
  fingers.erase(found);
  Touch(PointerEvent::Type::Release, lifted);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  const int id = Press(from);
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    fingers.back().place = Lerp(from, to, static_cast<float>(frame) / frames);
    Touch(PointerEvent::Type::Move, fingers.back());
  }
  Wait(kRestBeforeLifting);
  Release(id);
}

void Driver::Touch(PointerEvent::Type type, const Finger& finger) {
  Input::Post(PointerEvent{type, finger.id, FlipY(finger.place)});
  Step();
}

void Driver::Type(std::string_view text) {
  if (!Input::TextEntryArea()) throw StepFailure("no text field has the focus");
  Input::Post(TextEvent{std::string(text)});
  Step();
}

void Driver::Compose(std::string_view text) {
  if (!Input::TextEntryArea()) throw StepFailure("no text field has the focus");
  Input::Post(CompositionEvent{std::string(text)});
  Step();
}

void Driver::PressKey(Key key) {
  Input::Post(KeyEvent{.key = key, .down = true});
  Step();
  Input::Post(KeyEvent{.key = key, .down = false});
  if (!Application::IsQuitting()) Step();
}

void Driver::SetPaused(bool paused) {
  if (paused) {
    Input::CancelAll();
    fingers.clear();
  }
  application.SetPaused(paused);
  Step();
}

void Driver::Resize(glm::ivec2 size) {
  if (!Picture::IsAllowedSize(size.x, size.y))
    throw StepFailure(fmt::format("{}x{} is no size for a window", size.x, size.y));
  application.Resize(size);
  Step();
}

void Driver::Expect(std::string_view node, std::string_view text) {
  const auto showsText = [&](const Ref<Node>& match) { return std::ranges::count(TextsIn(*match), text) > 0; };
  if (StepUntil([&] { return std::ranges::any_of(FindVisible(node), showsText); }, kMoment)) return;

  const std::vector<Ref<Node>> matches = FindVisible(node);
  if (matches.empty()) throw NotVisible(node);
  throw StepFailure(fmt::format(R"({} shows "{}", not "{}")", node, Join(TextsIn(*matches.front()), R"(", ")"), text));
}

Picture Driver::Capture() {
  Picture picture = application.Capture();
  FailOnFaults();
  return picture;
}

void Driver::Shot(const Path& file) {
  if (!WriteFile(file, Capture().EncodePng())) throw StepFailure("cannot write " + file.string());
}

}  // namespace tambrel
