// A block to stand on, bump from below or crash through. Glass blocks shatter at a touch.

#include "core/web/state/game_play_data.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "run/objects/hurdle.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/land.h"

namespace tambrel {
namespace {

using SIDE = FieldHitBox::SIDE;

// Takes each runner, local or remote, through MeetBlock, which applies skills to the content and
// then picks one of three treatments: glass, a block with an exposed left side, or one inside a
// row. A bump from below can release the content and bounce the block, a landing carries the
// runner, and a giant may crash through. SetUpBlock has to run before ShowBlock, because the
// colour and glass options it reads choose the sprites. Neighbouring pieces share a landed monster
// through landing_Monster.
enum GlassStep { kTouched = 2, kShattered = 3 };

constexpr Vec3 kMainPos{0, 0, 0.00007f};
constexpr Vec3 kUpsidePos{2, 4.1f, 0.00004f};
constexpr float kWallHeight = 3.85f;
// A ride's nose is so far ahead of its position.
constexpr float kRideLength = 3;
// Measured from the block's position, not its surface: a block at 16 ignores a runner at 7.
constexpr float kHighestLanding = 8;
constexpr int kRowsToBlockBelow = 5;

// Any other colour, "D" included, gives 'y'.
char SpriteLetterOf(std::string_view color) {
  return color == "B" ? 'b' : color == "G" ? 'g' : color == "O" ? 'o' : 'y';
}

}  // namespace

void Hurdle::SetUpBlock() {
  SetUpSolid(3.8f, 3.75f, 4);
  ReadBlockContent();
  block.isCrashAble = OptionIs(options, "CRASHABLE", "Y");
  block.color = GetOptionValueNotNull("BLOCKCOLOR");
  // Needs isCrashAble from above. Only a solid head piece gets a wall, so glass and inner pieces
  // add none.
  if (IsHeadHurdle() && !block.isCrashAble) AddWall(kWallHeight);
}

void Hurdle::ShowBlock() {
  LookNode(Look::Block).SetActive(true);
  SubhurdleObject->ResetLocalPose();
  SetBlockInObject();
  SetBlockTile();
  SetBlockUpSide();
  SetBlockLandingMonster();
  // A block covers the side of the one before it, and the top of the one below.
  const auto link = static_cast<float>(Util::ParseInt(GetMyLinkNumber()));
  // A higher link number or a higher position gives a smaller Z: link 10 at Y 5 gives -0.001 + 3 -
  // 0.2 = 2.799, less the hurdle's own Z.
  LookNode(Look::Block).SetLocalZ(link * -0.0001f + 3 + GetY() * -0.04f - GetZ());
}

void Hurdle::SetBlockTile() {
  if (block.color.empty()) block.color = "D";
  sprBlockMain->SetActive(true);
  sprBlockMain->GetNode().SetLocalPosition(kMainPos);
  const int theme = Land::SpecialLandTheme();
  // Colour "G" under theme 12 gives "block_g_2". Glass tells only style 1 from the rest.
  const int style = theme == 15 ? 1 : theme == 12 ? 2 : 3;
  if (block.isCrashAble) {
    sprBlockMain->SetSprite(style == 1 ? "block_T_1" : "block_T_0");
    AttachGlassEffect(EffectKind::GLASSTILEEFFECT_BLOCK);
  } else {
    sprBlockMain->SetSprite(std::string("block_") + SpriteLetterOf(block.color) + '_' + std::to_string(style));
  }
}

void Hurdle::SetBlockUpSide() {
  sprBlock_Upside->SetActive(optionAcceleration != 0);
  if (optionAcceleration == 0) return;
  sprBlock_Upside->GetNode().SetLocalPosition(kUpsidePos);
  const std::string clip = optionAcceleration > 0 ? "BLOCK_UP_AL" : "BLOCK_UP_DL";
  if (GamePlayData::Get().readyBossId == "D") {
    sprBlock_Upside->Play(clip + "_BOSS");
    return;
  }
  // The arrows of a row scroll in step.
  const bool isFrontPlaying = frontLinkHurdle && frontLinkHurdle->sprBlock_Upside->IsPlaying();
  sprBlock_Upside->Play(clip, isFrontPlaying ? frontLinkHurdle->sprBlock_Upside->ClipTime() : 0);
}

void Hurdle::BlockColorChange() {
  if (hurdleType != TYPE::BLOCK || block.isCrashAble) return;
  // Other colours stay as they are.
  if (block.color == "O" || block.color == "G") block.color = block.color == "O" ? "G" : "O";
  SetBlockTile();
}

// A monster may stand across this block and the one before it.
void Hurdle::SetBlockLandingMonster() {
  const Ref<Hurdle> previous = FindPreviousPiece();
  if (!previous || !previous->landing_Monster) return;
  const int column = previous->landing_Monster->GetIndexX();
  // With pieces at columns 10 and 12, a monster at 11 is taken over, while one at 10 belongs to
  // the previous piece alone.
  if (column != previous->GetIndexX() && column + 1 == GetIndexX()) landing_Monster = previous->landing_Monster;
}

// This piece and the next one both record the monster. The previous piece does so only if the
// monster's column is not that of the next. The content is then set again for this piece alone.
void Hurdle::NoteLandedMonster(Monster& monster) {
  const Ref<Hurdle> next = FindNextPiece();
  const bool isOverNext = next && monster.GetIndexX() != GetIndexX() && next->GetIndexX() == monster.GetIndexX();
  landing_Monster = monster;
  if (next) next->SetLanding_Monster(monster);
  if (const Ref<Hurdle> previous = FindPreviousPiece(); previous && !isOverNext) previous->SetLanding_Monster(monster);
  SetBlockInObject();
}

void Hurdle::RefreshBlock(Player& runner) { MeetBlock(runner, runner.IsGiant()); }

// A giant on a ride does not crash blocks here, unlike the local runner.
void Hurdle::MirrorBlock(Player& remote) { MeetBlock(remote, remote.IsGiant() && !remote.IsRide()); }

void Hurdle::MeetBlock(Player& runner, bool canCrash) {
  if (runner.IsDying()) return;
  ApplySkillsToContent(runner);
  if (block.isCrashAble) {
    MeetGlassBlock(runner);
  } else if (IsHeadHurdle() || (frontLinkHurdle && frontLinkHurdle->IsBlockCrashAble())) {
    // Glass pushes nobody back, so the block behind it must act as the wall.
    MeetLeadingBlock(runner, canCrash);
  } else {
    MeetInnerBlock(runner, canCrash);
  }
}

void Hurdle::MeetGlassBlock(Player& runner) {
  // The content is released on the frame of the touch and the glass breaks on the next call,
  // whichever runner makes it.
  if (actionStep == kStepReady && FindHitSide(runner) != SIDE::NONE) {
    AquireBlockInSideItem();
    actionStep = kTouched;
  } else if (actionStep == kTouched) {
    BlockCrashing(true);
    actionStep = kShattered;
  }
}

// Its left side is a wall.
void Hurdle::MeetLeadingBlock(Player& runner, bool canCrash) {
  const bool isTopOpen = !isUpSideClose || runner.IsGiant();
  // Landing is tried before the hit side is looked up, so the side is found for a runner who may
  // just have been moved onto the top.
  if (isTopOpen) CheckLanding_Block(runner);
  SIDE side = FindHitSide(runner);
  if (side == SIDE::TOP) {
    if (!isTopOpen) return;
    // Turning the hit into LEFT makes the runner crash or be pushed back instead of being set on
    // top.
    if (IsOverLeftEdge(runner, 0)) side = SIDE::LEFT;
  }

  if (side == SIDE::TOP) {
    if (StandOnTop(runner)) BlockHitAniToDown();
  } else if (canCrash && (side == SIDE::LEFT || side == SIDE::BOTTOM)) {
    BlockCrashing(false);
  } else if (side == SIDE::LEFT) {
    PushBack(runner);
  } else if (side == SIDE::BOTTOM) {
    BumpBlock(runner);
  }
}

void Hurdle::MeetInnerBlock(Player& runner, bool canCrash) {
  if (isUpSideClose && isDownSideClose && !runner.IsGiant()) return;
  const SIDE side = FindHitSide(runner);
  // Relies on the order of the SIDE values: reordering them changes which hits crash the block.
  if (canCrash && side >= SIDE::BOTTOM) {
    BlockCrashing(false);
  } else if (side == SIDE::BOTTOM) {
    BumpBlock(runner);
  } else if (!isUpSideClose) {
    CheckLanding_Block(runner);
  }
}

void Hurdle::BumpBlock(Player& runner) {
  // BumpHead acts on the runner, so it must not be called when the underside is covered. If it
  // does not apply, the content stays in.
  if (isDownSideClose || !BumpHead(runner)) return;
  AquireBlockInSideItem();
  BlockHitAniToUp();
}

void Hurdle::CheckLanding_Block(Player& runner) {
  if (GetY() - runner.GetY() > kHighestLanding || !CanLand(runner)) return;
  float ahead = 0;
  if (!IsInnerPosX(runner.GetX())) {
    // Only a head piece looks ahead for a ride, which lets the nose land before the ride's own
    // position reaches the block.
    if (!runner.IsRide() || !IsHeadHurdle() || !IsInnerPosX(runner.GetX() + kRideLength)) return;
    ahead = kRideLength;
  }
  const float height = LandingHeightAt(runner.GetX() + ahead);
  // The runner must have crossed the surface from above in this frame: with a surface at 5, going
  // from 5.3 to 4.9 lands, but going from 5 to 4.9 does not.
  if (height < 0 || height < runner.GetY() || LandingHeightAt(runner.GetLastX() + ahead) >= runner.GetLastY()) return;
  Carry(runner, height);
  // The drop-down search does not filter by kind, so other hurdles can get here and must not
  // bounce.
  if (hurdleType == TYPE::BLOCK) BlockHitAniToDown();
}

bool Hurdle::CheckLandingBlock_dropDown(Player& runner) {
  for (const Ref<Hurdle>& other : GameObjectManager::Instance()->GetUsingHurdles_Search_IndexX(GetIndexX())) {
    if (other->GetIndexY() != GetIndexY() - kRowsToBlockBelow) continue;
    other->CheckLanding_Block(runner);
    // True means that a hurdle was found in that row, even if the runner did not land on it.
    return true;
  }
  return false;
}

void Hurdle::BlockCrashing(bool isGlass) {
  StartEffectAt(isGlass ? EffectKind::CRASHTILEEFFECT_BLOCK : EffectKind::CRASHBLOCK, kBlockMiddle);
  ClearGlassEffect();
  sprBlockMain->SetActive(false);
  sprBlock_InSide->SetActive(false);
  PlaySound("SFX_RIDE_BLOCK_INVISIBLE");
  // Glass must not reach Collect, which would score and end it.
  if (isGlass) return;
  sprBlock_Upside->SetActive(false);
  Collect();
}

}  // namespace tambrel
