/*
 * Hands out textures with live previews in them, building a view the first time an id is asked for
 * and reusing it after that. Each use has its own pool and parent node, so one id can have a card,
 * an unlock and a costume view at once. Views stay until CleanUpRenderTextures drops them all.
 */
#include "run/runner/previews/render_texture_manager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/single_instance.h"
#include "engine/templates/templates.h"
#include "run/runner/previews/ui_render_texture.h"

namespace tambrel {
namespace {

constexpr std::string_view kViewTemplate = "UISystem/UIRenderTexture";
// Each view stands this far below the last, out of the sight of its camera.
constexpr float kViewSpacing = 3;

}  // namespace

DEFINE_COMPONENT(RenderTextureManager) { FIELDS(objRenderTextures, objUnlockRenderTextures, objCostumeRenderTextures); }

Ref<RenderTextureManager> RenderTextureManager::Instance() { return InstanceSlot<RenderTextureManager>(); }

void RenderTextureManager::OnCreate() { ClaimInstance(*this); }

std::shared_ptr<Texture> RenderTextureManager::GetRenderTexture(const std::string& id, const std::string& type,
                                                                bool isGray, bool useReflect) {
  const Ref<UIRenderTexture> view = type == "CARD"           ? GetUIRenderTexture(id)
                                    : type == "POPUP_UNLOCK" ? GetUnlockUIRenderTexture(id)
                                    : type == "COSTUME"      ? GetCostumeUIRenderTexture(id)
                                                             : nullptr;
  if (!view) return nullptr;
  // The view is set up again on every call, so callers that share an id and a type share one
  // texture, and the last one's gray and reflection settings hold for all.
  view->RefreshData(id, type, isGray, useReflect);
  return view->GetRenderTexture();
}

Ref<UIRenderTexture> RenderTextureManager::GetUIRenderTexture(const std::string& id) {
  return GetView(renderTextureDic, objRenderTextures, "UIRenderTexture", id);
}

Ref<UIRenderTexture> RenderTextureManager::GetUnlockUIRenderTexture(const std::string& id) {
  return GetView(unlockRenderTextureDic, objUnlockRenderTextures, "Unlock_UIRenderTexture", id);
}

Ref<UIRenderTexture> RenderTextureManager::GetCostumeUIRenderTexture(const std::string& id) {
  return GetView(costumeRenderTextureDic, objCostumeRenderTextures, "Costume_UIRenderTexture", id);
}

Ref<UIRenderTexture> RenderTextureManager::GetView(Pool& pool, Ref<Node> parent, std::string_view kindName,
                                                   const std::string& id) {
  if (const auto found = pool.find(id); found != pool.end()) return found->second;
  const Ref<UIRenderTexture> view = Templates::Instantiate<UIRenderTexture>(kViewTemplate, parent);
  // A failed build is not stored, so the next call tries again.
  if (!view) return {};
  Node& node = view->GetNode();
  // The pool's size before the insert is the view's place in the column: the first stands at 0,
  // the third at -6. Views leave a pool only all together, so no two in it get the same place.
  node.SetLocalPosition(0, -kViewSpacing * static_cast<float>(pool.size()));
  node.SetLocalScale(1, 1);
  node.SetName(fmt::format("{}_{}: {}", pool.size(), kindName, id));
  pool.emplace(id, view);
  return view;
}

void RenderTextureManager::CleanUpRenderTextures() {
  for (Pool* pool : {&renderTextureDic, &unlockRenderTextureDic, &costumeRenderTextureDic}) {
    // The pool is emptied before its views are destroyed, so a lookup made meanwhile cannot find a
    // dying view.
    for (const auto& [id, view] : std::exchange(*pool, {})) {
      if (view) view->GetNode().Destroy();
    }
  }
}

}  // namespace tambrel
