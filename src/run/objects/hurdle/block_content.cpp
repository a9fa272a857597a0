// The coin or gem inside a block, which comes out once.

#include <algorithm>

#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "run/boss/boss_common.h"
#include "run/boss/boss_d.h"
#include "run/boss/boss_d_item.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/element_options.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

struct Content {
  ItemType type;
  std::string_view option;
  std::string_view icon;
  std::string_view emptiedIcon;
  // A plain coin becomes this for a draw from 1 to 100 that is at most so much.
  int drawLimit;
};

constexpr Content kContents[] = {
    {ItemType::COIN1, "COIN1", "Icon_Gold", "Icon_Tile_Gold_01", 80},
    {ItemType::COIN4, "COIN4", "Icon_PurpleGold", "Icon_Tile_Gold_01", 90},
    {ItemType::RUBY, "RUBY", "Icon_Ruby", "Icon_Tile_Ruby_01", 95},
    {ItemType::CRYSTAL, "CRYSTAL", "Icon_Crystal", "Icon_Tile_Christal_01", 100},
};

constexpr Vec3 kInsidePos{0.43f, 0.3f, 0.00004f};
constexpr Vec2 kReleaseOffset{1.6f, 0.9f};
// In camera sizes.
constexpr float kMagnetReach = 2.2f;

void ShowIcon(Sprite& sprite, ItemType type, std::string_view Content::* icon) {
  const auto* content = std::ranges::find(kContents, type, &Content::type);
  sprite.SetActive(content != std::end(kContents));
  if (content == std::end(kContents)) return;
  sprite.SetSprite(content->*icon);
  sprite.GetNode().SetLocalPosition(kInsidePos);
}

}  // namespace

void Hurdle::ReadBlockContent() {
  const auto* content = std::ranges::find(kContents, GetOptionValueNotNull("INOBJECT"), &Content::option);
  block.inObject = content == std::end(kContents) ? ItemType::NONE : content->type;
}

void Hurdle::SetRandomBlockProperty() {
  if (!OptionIs(options, "INOBJECT", "COIN1")) return;
  const int draw = Random::Range(1, 101);
  options["INOBJECT"] = std::ranges::lower_bound(kContents, draw, {}, &Content::drawLimit)->option;
}

void Hurdle::SetBlockInObject() { ShowIcon(*sprBlock_InSide, block.inObject, &Content::icon); }

void Hurdle::SetBlockInObjectStepTwo() {
  ShowIcon(*sprBlock_InSide, block.inObject, &Content::emptiedIcon);
  block.inObject = ItemType::NONE;
}

void Hurdle::ApplySkillsToContent(const Player& runner) {
  if (block.inObject == ItemType::NONE) return;
  const float ahead = GetX() - runner.GetX();
  if (runner.IsMagnet() && ahead < GameCameraManager::Instance()->GetCameraSize() * kMagnetReach) {
    CreateBlockInSideItemMagnet();
  }
  const bool upgradesCoins = runner.IsGradeChangeObject() || runner.IsCoinBonus();
  if (upgradesCoins && block.inObject == ItemType::COIN1 &&
      ahead < SkillReach() * Item::Shared().objectGradeChangeSize) {
    block.inObject = ItemType::COIN4;
    SetBlockInObject();
    StartEffectAt(EffectKind::A_ToyTile_PickupCoin, kBlockMiddle);
  }
}

void Hurdle::CreateBlockInSideItemMagnet() {
  if (!block.isAquireInside) ReleaseContent({}, true);
}

void Hurdle::AquireBlockInSideItem() {
  if (block.inObject == ItemType::NONE) return;
  // That content is the boss's: see BossHealBlock.
  if (GameObjectManager::Instance()->GetBoss() && block.color == BossD::Shared().cubeColor) return;
  // A magnet has already let the content out: a second release would pay for one coin twice.
  if (!block.isAquireInside) ReleaseContent({{"AQUIRETIMER", "0.1"}, {"APPEAR", "BLOCK"}}, false);
  SetBlockInObjectStepTwo();
}

void Hurdle::ReleaseContent(const OptionDictionary& itemOptions, bool isAutoMagnet) {
  block.isAquireInside = true;
  GameObjectManager& field = *GameObjectManager::Instance();
  const float x = GetX() + kReleaseOffset.x;
  const float y = GetY() + kReleaseOffset.y;
  if (block.inObject == ItemType::RUBY || block.inObject == ItemType::CRYSTAL) {
    field.SetNewItem(block.inObject, x, y, false, -1, itemOptions, false, isAutoMagnet, {});
  } else {
    field.SetNewItemCoin(block.inObject, x, y, false, -1, itemOptions, false, isAutoMagnet);
  }
  StartEffectAt(EffectKind::A_ToyTile_PickupCoin, kBlockMiddle);
}

// In the cube's fight, a block of the cube's own colour heals it.
void Hurdle::BossHealBlock() {
  GameObjectManager& field = *GameObjectManager::Instance();
  const Ref<BossCommon> boss = field.GetBoss();
  block.targetBoss = boss && boss->GetBossType() == BossType::Cube ? boss : nullptr;
  if (!block.targetBoss || block.targetBoss->GetStartTime() < 1) return;
  // An emptied block has fed the cube already; another heal would be one that nothing brought, since an empty item
  // flies unseen.
  if (block.inObject == ItemType::NONE || block.color != BossD::Shared().cubeColor) return;
  const auto item = field.SetNewBossDItem(GetX() + kInsidePos.x, GetY() + kInsidePos.y, 0, block.inObject);
  if (item) item->StartBossAttackProcess();
  SetBlockInObjectStepTwo();
}

}  // namespace tambrel
