#pragma once

#include <memory>
#include <string_view>

#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace tambrel {

class Texture;
class UIRenderTexture;

// Keeps the views that draw live previews into textures: one for each object and use, since a view is costly to build.
class RenderTextureManager final : public Component {
  COMPONENT(RenderTextureManager, Component);

 public:
  static Ref<RenderTextureManager> Instance();
  void OnCreate() override;

  // The type is "CARD", "POPUP_UNLOCK" or "COSTUME"; any other gives null.
  std::shared_ptr<Texture> GetRenderTexture(const std::string& id, const std::string& type, bool isGray = false,
                                            bool useReflect = false);
  Ref<UIRenderTexture> GetUIRenderTexture(const std::string& id);
  Ref<UIRenderTexture> GetUnlockUIRenderTexture(const std::string& id);
  Ref<UIRenderTexture> GetCostumeUIRenderTexture(const std::string& id);
  void CleanUpRenderTextures();

 private:
  using Pool = StringMap<Ref<UIRenderTexture>>;

  Ref<UIRenderTexture> GetView(Pool& pool, Ref<Node> parent, std::string_view kindName, const std::string& id);

  Ref<Node> objRenderTextures;
  Ref<Node> objUnlockRenderTextures;
  Ref<Node> objCostumeRenderTextures;
  Pool renderTextureDic;
  Pool unlockRenderTextureDic;
  Pool costumeRenderTextureDic;
};

}  // namespace tambrel
