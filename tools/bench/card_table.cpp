#include "bench/card_table.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/allocations.h"
#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "core/web/state/game_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "screens/shop/ui_global_open_card.h"
#include "screens/shop/ui_popup_open_box.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

// One result of each of ten objects, as a box's answer lists them.
const std::vector<std::string> kTenResults{"1@C001*5=6", "2@C002*3=3", "3@C003*2=2", "4@R001*4=5", "5@R002*2=2",
                                           "6@R003*1=1", "7@P001*6=7", "8@P002*1=1", "9@K001*3=4", "10@K002*1=1"};
// Ten others, whose pictures the table has not drawn yet.
const std::vector<std::string> kTenOtherResults{"1@C004*5=6", "2@C005*3=3", "3@C006*2=2", "4@R004*4=5", "5@R005*2=2",
                                                "6@R006*1=1", "7@P004*6=7", "8@P005*1=1", "9@K004*3=4", "10@K005*1=1"};
// The deal ends with the skip button; past it the table stands still.
constexpr int kMostFrames = 60 * 12;
constexpr float kSettleSeconds = 2;
constexpr int kBoxGold = 300;

bool IsTableOpen() {
  const Ref<UIGlobalOpenCard> table = InstanceSlot<UIGlobalOpenCard>();
  return table && table->IsActiveInHierarchy();
}

bool IsDealt() { return !FindVisible("btnAllSkip").empty(); }

// A box of the shop with these results, its own gold kicked out of it before the cards are dealt.
void OpenBox(const std::vector<std::string>& results) {
  GameData& data = GameData::Get();
  data.ParseOpenBoxResultDatas(results, false);
  data.isChangedCurrency = true;
  data.changed_Gold = kBoxGold;
  data.gold += kBoxGold;
  UIPopupOpenBox::Instance()->Open(BoxType::Shop, data.openBoxResultDatas, nullptr);
}

// Kicks the box open, as a player taps it, until it hands over to the table. A box opened again may hand over while
// the finger still takes aim at it.
void KickUntilTable(Driver& driver) {
  for (int staged = 0; !IsTableOpen(); ++staged) {
    if (staged > kMostFrames) throw StepFailure("the box never dealt its cards");
    if (!driver.CanTap("btnBox")) {
      driver.Step();
      continue;
    }
    try {
      driver.Tap("btnBox");
    } catch (const StepFailure&) {
      if (!IsTableOpen()) throw;
    }
  }
}

// Past the skip button, the table's close button.
void CloseTable(Driver& driver) {
  driver.Tap("btnAllSkip");
  driver.Until("btnClose", 5);
  driver.Wait(1);
  driver.Tap("btnClose");
  driver.UntilGone("UIGlobalOpenCard", 5);
}

void MeasureCardTable(Driver& driver, FrameLog& log) {
  // A box is opened from the shop: the lobby is out from behind its loading screen, and whatever a run's end brought
  // over it has been closed.
  ClearLobby(driver);
  driver.Wait(kSettleSeconds);
  ResetPeakMemory();
  GameData& data = GameData::Get();
  OpenBox(kTenResults);

  // From the frame in which the box hands over to the table, whose first frame it is.
  std::vector<double> milliseconds;
  std::vector<double> allocations;
  for (int frame = 0, staged = 0; frame < kMostFrames && !IsDealt();) {
    if (!IsTableOpen() && ++staged > kMostFrames) throw StepFailure("the box never dealt its cards");
    if (!IsTableOpen() && driver.CanTap("btnBox")) {
      driver.Tap("btnBox");
      continue;
    }
    const auto start = Clock::now();
    const uint64_t allocationsAtStart = AllocationsOnThisThread();
    driver.Step();
    const uint64_t made = AllocationsOnThisThread() - allocationsAtStart;
    if (!IsTableOpen()) continue;
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    allocations.push_back(static_cast<double>(made));
    ++frame;
  }
  Print("card_table_frame_cpu_ms_median", Median(milliseconds));
  Print("card_table_frame_cpu_ms_p99", Percentile99(milliseconds));
  Print("card_table_allocations_per_frame_median", Median(allocations));
  CloseTable(driver);

  // A card pack bought on its tile opens the table at once, without a fade or a box before it: the call, then the
  // dearest of its first frames.
  data.ParseOpenBoxResultDatas(kTenOtherResults, false);
  const auto opening = Clock::now();
  UIGlobalOpenCard::Instance()->Open(data.openBoxResultDatas, nullptr, false, {});
  Print("card_table_unfaded_open_ms", std::chrono::duration<double, std::milli>(Clock::now() - opening).count());
  double dearest = 0;
  for (int frame = 0; frame < 5; ++frame) {
    const auto start = Clock::now();
    driver.Step();
    dearest = std::max(dearest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  Print("card_table_unfaded_first_frames_ms_max", dearest);
  driver.Until("btnAllSkip", 12);
  CloseTable(driver);

  // The first box's deal again, drawn from the frame in which the box hands over to the table.
  OpenBox(kTenResults);
  KickUntilTable(driver);
  Print("card_table_software_fps", SoftwareFps(driver, log, [&] { driver.Step(); }, IsDealt));
  Print("card_table_peak_rss_mb", MemoryLine("VmHWM"));
  CloseTable(driver);
}

// Signed in to the driver's own server, in a process that has drawn nothing else.
void MeasureCardTableAlone() {
  FrameLog log;
  Driver game(log.Timing());
  log.driver = &game;
  game.StartGame();
  SignInToLobby(game);
  MeasureCardTable(game, log);
}

}  // namespace

bool MeasureCardTableApart() { return MeasureApart("the card table", MeasureCardTableAlone); }

}  // namespace tambrel
