/*
 * Finds or builds character animations by id. The create calls first ask whether a bundled
 * template exists. If so, the character is put together here from one or two skeleton templates
 * under a new node; if not, the id is instantiated through the index as a ready-made whole. The
 * front view's template has the same id with a prefix.
 */
#include <fmt/format.h>

#include "core/resources/resource_manager.h"
#include "engine/animation/skeleton.h"
#include "run/runner/character_animation/character_animation.h"

namespace tambrel {
namespace {

// For example, "abc" becomes "L_abc".
std::string FrontOf(std::string_view id) { return fmt::format("L_{}", id); }

}  // namespace

// A skeleton needs no texture put in: its sprite collection finds its own pages, in the current quality.
Ref<CharacterAnimation> ResourceManager::GetCharacterAnimation(std::string_view id, bool unloadImmediately) {
  return GetAssetResource<CharacterAnimation>(id, unloadImmediately);
}

Ref<CharacterAnimation> ResourceManager::CreateCharacterAnimation(std::string_view id, bool unloadImmediately) {
  // Either view is enough to build from, so a character with just a front template is assembled
  // too.
  const bool isBundled = IsAssetObject(id, kTemplateSuffix) || IsAssetObject(FrontOf(id), kTemplateSuffix);
  if (!isBundled) return ComponentOf<CharacterAnimation>(InstantiateIndexed(id));
  return AssembleCharacter(id, true, unloadImmediately);
}

Ref<CharacterAnimation> ResourceManager::CreateCharacterAnimationFront(std::string_view id, bool unloadImmediately) {
  // Asks for the front template alone; a side template on its own does not count here.
  if (!IsAssetObject(FrontOf(id), kTemplateSuffix)) return ComponentOf<CharacterAnimation>(InstantiateIndexed(id));
  return AssembleCharacter(id, false, unloadImmediately);
}

Ref<CharacterAnimation> ResourceManager::AssembleCharacter(std::string_view id, bool withMain, bool unloadImmediately) {
  // Inactive until it has its skeletons, as one from a template would be.
  const Ref<Node> node = Node::Create(std::string(id));
  node->SetActive(false);
  const auto addSkeleton = [&](std::string_view templateId) -> Ref<Skeleton> {
    const Ref<Node> copy = InstantiateBundled(templateId, unloadImmediately, node);
    // The parent is still inactive, so the search has to include inactive nodes to find the
    // skeleton. A copy that could not be made gives null, and that view stays empty.
    return copy ? copy->GetComponentInChildren<Skeleton>(Search::IncludeInactive) : nullptr;
  };
  const Ref<CharacterAnimation> animation = node->AddComponent<CharacterAnimation>();
  // Without the main skeleton, skelAni stays null, and Init then shows the front view.
  if (withMain) animation->skelAni = addSkeleton(id);
  animation->skelAni_Front = addSkeleton(FrontOf(id));
  node->SetActive(true);
  return animation;
}

}  // namespace tambrel
