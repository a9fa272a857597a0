#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "run/runner/previews/ui_preview_base.h"

namespace tambrel {

class Camera;

// The preview that a UIRenderTexture looks at.
class UIPreviewRenderTexture final : public UIPreviewBase {
  COMPONENT(UIPreviewRenderTexture, UIPreviewBase);

 public:
  void LoadPreview(std::string previewId, bool withReflection);
  // Once, and then the default again.
  void StartAnimation(std::string_view aniName) { Base::StartAnimation(aniName, false); }

 private:
  void OnCompleteAnimation(std::string_view aniName);
};

// Draws a moving preview into a texture, for the picture on a card.
class UIRenderTexture final : public Component {
  COMPONENT(UIRenderTexture, Component);

 public:
  // Gives the camera a texture, unless it has one.
  void Init();
  // `type` is the use whose place in the id's card layout is taken: "CARD", "POPUP_UNLOCK", "SELECT_BOX" or "COSTUME".
  void RefreshData(std::string id, std::string_view type, bool isGray, bool useReflect);
  void SetTransform(Vec3 position, Vec3 scale);
  TexturePtr GetRenderTexture() const;
  void Disable() { SetActive(false); }

  Ref<UIPreviewRenderTexture> uiPreview;

 private:
  Ref<Camera> textureCamera;
};

}  // namespace tambrel
