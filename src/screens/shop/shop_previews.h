#pragma once

#include "run/runner/previews/ui_preview_base.h"

namespace tambrel {

// The NPC of the shop, or of the practice screen.
class UIPreviewShop final : public UIPreviewBase {
  COMPONENT(UIPreviewShop, UIPreviewBase);

 public:
  void LoadPreview(std::string previewId);

 private:
  void OnCompleteAnimation(std::string_view aniName);
};

// The character on offer in a select box.
class UIPreviewShopSelectBox final : public UIPreviewBase {
  COMPONENT(UIPreviewShopSelectBox, UIPreviewBase);

 public:
  void LoadPreview(std::string previewId);
  // By the id's card layout, if it has one.
  void RefreshTransform();
  // Once, with its voice.
  void StartEmoticonAnimation(std::string_view aniName);

 private:
  void OnCompleteAnimation(std::string_view aniName);
};

// The character who kicks a box open.
class UIPreviewOpenBox final : public UIPreviewBase {
  COMPONENT(UIPreviewOpenBox, UIPreviewBase);

 public:
  void LoadPreview(std::string previewId);
  void LookAtBox();
  void KickBox();

 private:
  void OnCompleteAnimation(std::string_view aniName);
};

}  // namespace tambrel
