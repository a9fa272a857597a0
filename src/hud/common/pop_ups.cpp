// The pop-ups that the stage's objects ask for.
#include "hud/ui_game_play_common.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "hud/hud_space.h"
#include "hud/ui_alert_fireball.h"
#include "hud/ui_game_clear_bonus.h"
#include "hud/ui_game_combo.h"
#include "runner/character_animation/character_animation.h"
#include "runner/player.h"
#include "runner/ride.h"
#include "stage/game_play.h"
#include "stage/game_play_data.h"

namespace tambrel {
namespace {

// The longest that a ball from ahead is announced.
constexpr float kAheadAlertSec = 2;

// The least and the greatest x at which the local runner, and its ride, are drawn on the stage.
std::optional<Vec2> RunnersExtent() {
  const Ref<GamePlay> play = GamePlay::Instance();
  if (!play || play->players.empty()) return std::nullopt;
  const Player& runner = play->LocalRunner();
  std::optional<Vec2> extent;
  const auto walk = [&](const Ref<CharacterAnimation>& body) {
    if (!body || !body->IsActiveInHierarchy()) return;
    body->GetNode().Walk(Search::ActiveOnly, [&](Node& node) {
      Renderer* renderer = node.FindComponent<Renderer>();
      const std::optional<Bounds> drawn =
          renderer && renderer->IsActiveAndEnabled() ? renderer->WorldBounds() : std::nullopt;
      if (!drawn) return;
      const Vec2 own{drawn->Min().x, drawn->Max().x};
      extent = extent ? Vec2{std::min(extent->x, own.x), std::max(extent->y, own.y)} : own;
    });
  };
  walk(runner.charAni);
  if (runner.IsRide() && runner.GetRide()) walk(runner.GetRide()->charAni);
  return extent;
}

}  // namespace

void UIGamePlayCommon::SetScorePoint(UIGameScorePoint::SCORE_TYPE type, float score, Vec3 worldPos, float multiplier) {
  const auto popUp = scorePoints.Take();
  if (!popUp) return;
  const Ref<Camera> stageCamera = StageCamera();
  popUp->StartDisplay(type, score, worldPos, *stageCamera, multiplier);
  // What is earned on the runner's way would lie over the runner and what comes at it while it rises: it stands just
  // behind the runner's back instead, at the height where it was earned.
  if (const std::optional<Vec2> drawn = RunnersExtent()) {
    // A mirrored stage shows the runner's back on the right.
    const float back = StageToHud(*stageCamera, {drawn->x, worldPos.y, worldPos.z}).x;
    const float front = StageToHud(*stageCamera, {drawn->y, worldPos.y, worldPos.z}).x;
    popUp->StandBehind(back, front < back);
  }
  // In a fast combo the scores come from nearly one place: each new one stands over those it would cover. They all
  // rise alike, so they stay apart. Each is passed at most once, since the new one only ever goes up.
  for (bool moved = true; moved;) {
    moved = false;
    for (const Ref<UIGameScorePoint>& shown : scorePoints) {
      if (shown == popUp || !shown->IsActiveSelf() || !popUp->Overlaps(*shown)) continue;
      popUp->StandAbove(*shown);
      moved = true;
    }
  }
}

void UIGamePlayCommon::SetCombo(int comboNum) {
  if (comboNum == 1) return;
  if (const auto popUp = combos.Take()) popUp->StartDisplay(comboNum);
}

void UIGamePlayCommon::SetEtcText(UIGameEtcText::TextType type, Vec3 worldPos, std::string text,
                                  std::string valueText) {
  const GamePlayData& play = GamePlayData::Get();
  if (!play.IsNormalPlay() && play.readyBossId != "E") return;
  if (const auto popUp = etcTexts.Take()) {
    popUp->StartDisplay(type, worldPos, *StageCamera(), std::move(text), std::move(valueText));
  }
}

void UIGamePlayCommon::AlertFireball(Ref<Camera> stageCamera, Ref<Node> ball, Hurdle::TYPE type, float alertTime) {
  const bool reverse = type == Hurdle::TYPE::REVERSE_FIREBALL || type == Hurdle::TYPE::REVERSE_ICEBALL;
  if (const auto alert = alertFireballs.Take()) {
    alert->StartAlert(stageCamera, ball, type, reverse, reverse ? alertTime : kAheadAlertSec);
  }
}

void UIGamePlayCommon::StartDisplayClearBonus(float bonusScore, float bonusPercent) {
  if (clearBonus) clearBonus->StartDisplay(bonusScore, bonusPercent);
}

}  // namespace tambrel
