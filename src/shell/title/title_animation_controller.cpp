/*
 * Scrolls the three layers of the title through shader values in Update, while a separate task
 * sends the runners in. OnStart sets the band that each layer covers once, then has every runner
 * placed before the task starts.
 */
#include "shell/title/title_animation_controller.h"

#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "shell/title/title_runner.h"

namespace tambrel {
namespace {

constexpr float kFirstEntranceSeconds = 2.4f;

void ShowBand(Renderer& renderer, float start, float height) {
  renderer.shaderValues.SetFloat("_Start", start);
  renderer.shaderValues.SetFloat("_Height", height);
}

void Scroll(Renderer& renderer, float& scroll, float tilesPerSecond) {
  scroll += Time::Delta() * tilesPerSecond;
  // Subtracts rather than resets, so the overshoot is kept and the scroll does not jerk: 1.02 goes
  // on as 0.02.
  if (scroll > 1) scroll -= 1;
  renderer.shaderValues.SetFloat("_Scroll", scroll);
}

}  // namespace

DEFINE_COMPONENT(TitleAnimationController) {
  FIELDS(bgRenderer, fogRenderer1, fogRenderer2, runners, height_fog, height_fog2);
}

void TitleAnimationController::OnStart() {
  ShowBand(*bgRenderer, 0.6f, 0.4f);
  ShowBand(*fogRenderer1, 0, height_fog);
  ShowBand(*fogRenderer2, 0, height_fog2);
  StartRunnerAnimation();
}

void TitleAnimationController::Update() {
  Scroll(*bgRenderer, scroll, 1);
  Scroll(*fogRenderer1, fogScroll1, 1.5f);
  Scroll(*fogRenderer2, fogScroll2, 2.3f);
}

void TitleAnimationController::StartRunnerAnimation() {
  // Every runner is put out of sight before the first wait, or it would stand at its final place
  // until its turn.
  for (const Ref<TitleRunner>& runner : runners) runner->Init();
  StartTask(RunProcess());
}

Task TitleAnimationController::RunProcess() {
  co_await Seconds(kFirstEntranceSeconds);
  for (const Ref<TitleRunner>& runner : runners) {
    runner->Run();
    // Run only starts the runner's own task and returns, so this wait alone spaces the entrances,
    // and they may overlap.
    co_await Seconds(runner->waiting);
  }
}

}  // namespace tambrel
