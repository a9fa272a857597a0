#include "run/runner/previews/ui_render_texture.h"

#include "core/resources/game_tables.h"
#include "engine/render/camera.h"

namespace tambrel {

namespace {

constexpr int kTextureSize = 512;
// For an id that has no card layout.
constexpr Vec3 kDefaultPosition{0.16f, -1, 0};
constexpr Vec3 kDefaultScale{0.25f, 0.25f, 1};

}  // namespace

DEFINE_COMPONENT(UIPreviewRenderTexture) {}

void UIPreviewRenderTexture::LoadPreview(std::string previewId, bool withReflection) {
  if (previewId.empty()) return Disable();
  Base::LoadPreview(std::move(previewId), withReflection, {this, &UIPreviewRenderTexture::OnCompleteAnimation});
  StartDefaultAnimation();
}

void UIPreviewRenderTexture::OnCompleteAnimation(std::string_view aniName) {
  if (aniName.find("idle") == std::string_view::npos) StartDefaultAnimation();
}

DEFINE_COMPONENT(UIRenderTexture) {
  FIELDS(uiPreview);
  OPTIONAL_FIELDS(textureCamera);
}

void UIRenderTexture::Init() {
  if (!textureCamera) textureCamera = GetComponent<Camera>();
  if (!textureCamera) return;
  if (!textureCamera->target) textureCamera->target = Texture::Target(kTextureSize, kTextureSize);
  // A card face down, or a screen hidden under another, shows nothing of its preview.
  textureCamera->drawsOnlyWhenShown = true;
  // Its template leaves it off, since without a target it would draw on the screen.
  textureCamera->SetEnabled(true);
}

void UIRenderTexture::RefreshData(std::string id, std::string_view type, bool isGray, bool useReflect) {
  SetActive(true);
  Init();
  const UICardTransData* layout = Tables().GetUICardTransData(id);
  uiPreview->LoadPreview(std::move(id), useReflect);
  uiPreview->SetSaturation(isGray, 1);
  SetTransform(layout ? layout->GetPosition(type) : kDefaultPosition, layout ? layout->GetScale(type) : kDefaultScale);
}

void UIRenderTexture::SetTransform(Vec3 position, Vec3 scale) {
  uiPreview->GetNode().SetLocalPosition(position);
  uiPreview->GetNode().SetLocalScale(scale);
  uiPreview->SetFloorReflect();
}

TexturePtr UIRenderTexture::GetRenderTexture() const { return textureCamera ? textureCamera->target : nullptr; }

}  // namespace tambrel
