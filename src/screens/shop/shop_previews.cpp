/*
 * Three previews with one pattern: LoadPreview disables the preview for an empty id, or else
 * passes the id and a completion handler to the base and starts a resting animation. When a
 * one-time animation ends, the handler brings the resting one back.
 */
#include "screens/shop/shop_previews.h"

#include "core/resources/game_tables.h"
#include "screens/lobby/voices.h"

namespace tambrel {

DEFINE_COMPONENT(UIPreviewShop) { EVENTS(LoadPreview); }

void UIPreviewShop::LoadPreview(std::string previewId) {
  if (previewId.empty()) return Disable();
  // The parameter is moved from here, so the code after this call reads the base's id instead.
  Base::LoadPreview(std::move(previewId), true, {this, &UIPreviewShop::OnCompleteAnimation});
  SetReflect(1, -0.5f, 0.35f);
  StartAnimation(id == "NPC_2" ? "idle_shop" : "idle", true);
}

void UIPreviewShop::OnCompleteAnimation(std::string_view aniName) {
  // Whatever ends, apart from "idle", is followed by "idle_shop".
  if (aniName != "idle") StartAnimation("idle_shop", true);
}

DEFINE_COMPONENT(UIPreviewShopSelectBox) { EVENTS(LoadPreview); }

void UIPreviewShopSelectBox::LoadPreview(std::string previewId) {
  if (previewId.empty()) return Disable();
  Base::LoadPreview(std::move(previewId), false, {this, &UIPreviewShopSelectBox::OnCompleteAnimation});
  // Looks the layout up by id, so it has to follow the base's load.
  RefreshTransform();
  StartDefaultAnimation();
}

void UIPreviewShopSelectBox::RefreshTransform() {
  const UICardTransData* layout = Tables().GetUICardTransData(id);
  // Without a layout the node keeps its present position and scale.
  if (!layout) return;
  GetNode().SetLocalPosition(layout->GetPosition("SELECT_BOX"));
  GetNode().SetLocalScale(layout->GetScale("SELECT_BOX"));
}

void UIPreviewShopSelectBox::StartEmoticonAnimation(std::string_view aniName) {
  StartAnimation(aniName, false);
  PlayLobbyVoice(VoiceGroup(id, EmotionOf(aniName)));
}

void UIPreviewShopSelectBox::OnCompleteAnimation(std::string_view aniName) {
  // Matches part of the name, so a new animation with "emotion" in its name returns to the default
  // without a change here.
  if (aniName.find("emotion") != std::string_view::npos) StartDefaultAnimation();
}

DEFINE_COMPONENT(UIPreviewOpenBox) { EVENTS(LoadPreview); }

void UIPreviewOpenBox::LoadPreview(std::string previewId) {
  if (previewId.empty()) return Disable();
  Base::LoadPreview(std::move(previewId), false, {this, &UIPreviewOpenBox::OnCompleteAnimation});
  StartAnimation("front_idle", true);
}

void UIPreviewOpenBox::LookAtBox() { StartAnimation("front_openbox_01", false); }

void UIPreviewOpenBox::KickBox() {
  // By way of another animation, so that a kick in the middle of a kick starts afresh.
  StartAnimation("front_idle", true);
  StartAnimation("front_openbox_02", false);
  PlayLobbyVoice(VoiceGroup(id, "IDLE"));
}

void UIPreviewOpenBox::OnCompleteAnimation(std::string_view aniName) {
  // "front_idle" is left out on purpose of the test: its own end must not start it again.
  if (aniName == "front_openbox_01" || aniName == "front_openbox_02") StartAnimation("front_idle", true);
}

}  // namespace tambrel
