#include "drive/autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "drive/autoplay/routes.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_tutorial.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A plan is followed for so long, and then made anew.
constexpr int kBeatsPerPlan = 3;
// Far enough to see where a ball that it is about to meet was placed.
constexpr int kColumnsAhead = 70;
constexpr int kColumnsBehind = 8;
// On a flying ride, above the ground.
constexpr float kCruisingHeight = 7;
// Matching, loading and the line-up of a race; in real time while its connections are open.
constexpr float kStartPatience = 60;

// One finger, and the plan that it follows.
class Pilot {
 public:
  Pilot(Driver& driver, Player& runner) : driver(driver), runner(runner) {}

  void PlayFrame() {
    if (IsSkillLessonWaiting()) return TapSkill();
    SetFinger(WantsFingerDown());
  }

  // Takes one frame.
  void SetFinger(bool isDown) {
    if (isDown == finger.has_value()) {
      driver.Step();
    } else if (isDown) {
      finger = driver.Press(Screen::Size() * Vec2{0.5f, 0.55f});
    } else {
      driver.Release(std::exchange(finger, {}));
    }
  }

 private:
  bool WantsFingerDown() {
    std::optional<bool> hold = AnswerToLesson();
    if (!hold) hold = HoldOutsidePlan();
    if (!hold) return !finger && IsTapDue();
    planTime.reset();
    return *hold;
  }

  // A lesson of the first runs that stops the run waits for the move it teaches: a tap for a jump, once the jump is
  // free again, and a held finger for a hold. The stage's clock stands still meanwhile, so no plan would come due.
  std::optional<bool> AnswerToLesson() const {
    const Ref<UITutorial> lesson = HudPart(&UIGamePlayCommon::uiTutorial);
    if (!lesson || !lesson->IsTutorialPlaying()) return std::nullopt;
    if (lesson->GetTutorialConditionCode() == "JUMP") return !finger && !GamePlay::Instance()->isJumpLock;
    if (lesson->GetTutorialConditionCode() == "TOUCHING") return true;
    return std::nullopt;
  }

  static bool IsSkillLessonWaiting() {
    const Ref<UITutorial> lesson = HudPart(&UIGamePlayCommon::uiTutorial);
    return lesson && lesson->IsTutorialPlaying() && lesson->GetTutorialConditionCode() == "SKILL";
  }

  void TapSkill() {
    planTime.reset();
    const std::optional<Vec2> button = FindTouchPlace("btnTouchSkill");
    button ? driver.Tap(*button) : driver.Step();
  }

  // For the times when a tap is no jump.
  std::optional<bool> HoldOutsidePlan() const {
    if (runner.IsDying() || runner.IsWarp()) return false;
    if (runner.IsLaunched()) return !finger && runner.GetLauncher()->GetHurdleType() == Hurdle::TYPE::LAUNCHER;
    if (runner.IsGhostDebuff()) return !finger;
    if (runner.IsLandingRainbow()) return finger.has_value();
    if (runner.IsLandAbleRainbow()) return !finger;
    if (runner.IsFlyable()) return runner.GetY() < HighestGroundAhead() + kCruisingHeight;
    return std::nullopt;
  }

  float HighestGroundAhead() const {
    float highest = MapDataManager::LAND_HEIGHT;
    for (int ahead = 0; ahead < kColumnsBehind; ++ahead) {
      highest = std::max(highest, MapDataManager::Instance()->GetLandingPosY(runner.GetIndexX() + 2 * ahead, 0));
    }
    return highest;
  }

  bool IsTapDue() {
    const StageClock& clock = StageClock::Get();
    const auto beat = [&] {
      return static_cast<int>((clock.time + clock.deltaTime / 2 - *planTime) / Forecast::kBeatSec);
    };
    if (!planTime || beat() >= kBeatsPerPlan) {
      // Just after a bounce, the last step says nothing of the new arc.
      if (runner.IsAir() && runner.GetY() == runner.GetJumpTopPosY()) return false;
      taps = Plan();
      planTime = clock.time;
    }
    const uint32_t due = taps & ((2u << beat()) - 1);
    taps &= ~due;
    return due != 0;
  }

  uint32_t Plan() const {
    const int column = runner.GetIndexX();
    const float pace = runner.GetHillSpeedRate();
    const float speed = std::max(runner.GetMoveDx() / pace, 1.0f);
    Outlook outlook(*MapDataManager::Instance(), column - kColumnsBehind, column + kColumnsAhead, speed);
    outlook.WatchField(runner.GetX());
    Forecast forecast(outlook, {runner.GetFirstJumpPower(), runner.GetSecondJumpPower(), runner.GetMonsterJumpPower()});
    return ChooseTaps(forecast, {.x = runner.GetX(),
                                 .y = runner.GetY(),
                                 .dy = runner.IsAir() ? ClimbSpeed() : 0,
                                 .pace = pace,
                                 .isAir = runner.IsAir(),
                                 .hasSecondLeap = runner.GetJumpNum() <= 1,
                                 .peakY = runner.GetJumpTopPosY()});
  }

  float ClimbSpeed() const {
    const float step = StageClock::Get().deltaTime;
    // A frame in which the stage's clock stood still, as the first after a pause, tells nothing of the climb.
    if (step <= 0) return 0;
    return runner.GetDy() / step - GRAVITY * step / 2;
  }

  Driver& driver;
  Player& runner;
  std::optional<int> finger;
  std::optional<float> planTime;
  uint32_t taps = 0;
};

GamePlay& CurrentRun() {
  const Ref<GamePlay> run = GamePlay::Instance();
  if (!run || !run->isGameStarted) throw StepFailure("there is no run");
  return *run;
}

}  // namespace

void Autoplay(Driver& driver, float seconds, const std::function<bool()>& isDone) {
  // A run that is still on its way, as a race is while it matches, loads and lines up, is waited for.
  driver.StepUntil(
      [] {
        const Ref<GamePlay> race = GamePlay::Instance();
        return race && race->isGameStarted;
      },
      kStartPatience);
  GamePlay& run = CurrentRun();
  Pilot pilot(driver, run.LocalRunner());
  const float endTime = Time::RealNow() + seconds;
  while (Time::RealNow() < endTime && !run.IsGameEndProcessing() && !(isDone && isDone())) pilot.PlayFrame();
  pilot.SetFinger(false);
}

std::string DescribeRun() {
  GamePlay& run = CurrentRun();
  const Player& runner = run.LocalRunner();
  return fmt::format("stage {}, map {}, column {}, score {:.0f}, lives {}{}", run.GetChampionShipStageNum(),
                     MapDataManager::Instance()->GetNowStageName(), runner.GetIndexX(), run.scoreData.GetTotalScore(),
                     runner.GetLife(), run.IsGameEndProcessing() ? ", over" : "");
}

}  // namespace tambrel
