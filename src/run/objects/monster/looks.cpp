/*
 * Loads and switches what a monster looks like. A bubble box is a plain sprite and gets no
 * animation set here; the rest load their own set and, where there is a twin, a golden one beside
 * it. One is shown at a time through charAni, which other code must check for null.
 */
#include "core/resources/resource_manager.h"
#include "engine/render/sprite.h"
#include "run/objects/monster.h"
#include "run/objects/monster/monster_kind.h"
#include "run/runner/character_animation/character_animation.h"

namespace tambrel {

void Monster::LoadAni() {
  if (IsBubble()) {
    bubbleSprite_square->SetActive(true);
    bubbleSprite_square->SetSprite("Bubble_Box");
    if (monsterCode == "BMONS_2") MakeBubbleGold();
    return;
  }
  // The sets are loaded once and kept, so a later call only initializes them again.
  if (!ownCharAni) {
    ownCharAni = LoadSet(monsterCode);
    if (!kind->goldenTwin.empty()) goldcharAni = LoadSet(kind->goldenTwin);
  }
  if (!ownCharAni) return;

  const bool hasWings = (state.isBossObject || state.isBattleObject) && GetY() > 4;
  for (const Ref<CharacterAnimation>& animation : {ownCharAni, goldcharAni}) {
    if (!animation) continue;
    animation->Init();
    if (IsPcoMonster()) animation->skelAni->SetSkin(hasWings ? "wing" : "normal");
  }
  // Undoes an earlier scale, so a big monster has to be enlarged after this call.
  SetAniScale(Vec3(1));
  ShowSet(ownCharAni);
  // A ghost starts fully transparent and is faded in when it begins its hold.
  if (kind->Is(MonsterKind::Family::Ghost)) charAni->SetBaseColor(Color(1, 1, 1, 0));
  if (kind->Is(MonsterKind::Family::RingCandy)) charAni->InitColorData();
  StartAnimation("idle", true);
}

Ref<CharacterAnimation> Monster::LoadSet(std::string_view code) {
  const Ref<CharacterAnimation> animation = ResourceManager::Instance()->GetCharacterAnimation(code);
  if (!animation) return {};
  animation->GetNode().SetParent(aniRoot);
  animation->GetNode().ResetLocalPose();
  return animation;
}

void Monster::ShowSet(Ref<CharacterAnimation> animation) {
  charAni = animation;
  // Needs ownCharAni to be loaded; both callers check that first.
  ownCharAni->SetActive(charAni == ownCharAni);
  if (goldcharAni) goldcharAni->SetActive(charAni == goldcharAni);
}

void Monster::SetAniScale(Vec3 scale) {
  for (const Ref<CharacterAnimation>& animation : {ownCharAni, goldcharAni}) {
    if (animation) animation->GetNode().SetLocalScale(scale);
  }
}

// Monsters are drawn facing left.
void Monster::FaceRight(bool right) { resourcePivotBody->SetLocalScale(right ? -1 : 1, 1); }

}  // namespace tambrel
