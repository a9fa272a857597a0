/*
 * Loads the previews of two result screens: the battle one is mirrored and returns to its default
 * animation whenever one finishes, the episode one just loops "idle".
 */
#include "run/runner/previews/result_previews.h"

namespace tambrel {

DEFINE_COMPONENT(UIPreviewBattleResult) { EVENTS(LoadPreview); }

void UIPreviewBattleResult::LoadPreview(std::string previewId) {
  if (previewId.empty()) return Disable();
  Base::LoadPreview(std::move(previewId), true, {this, [this](std::string_view) { StartDefaultAnimation(); }});
  // Must follow the load, which collects the renderers that this writes to.
  SetReflect(0, -0.1f, 0.25f);
  StartDefaultAnimation();
}

DEFINE_COMPONENT(UIPreviewEpisodeResult) { EVENTS(LoadPreview); }

void UIPreviewEpisodeResult::LoadPreview(std::string previewId) {
  if (previewId.empty()) return Disable();
  Base::LoadPreview(std::move(previewId), false, {});
  StartAnimation("idle", true);
}

}  // namespace tambrel
