// PENDING: hurdles

#include "objects/hurdle.h"

namespace tambrel {

DEFINE_COMPONENT(Hurdle) {}

// Several codes may share one shape: "SL_9", "RL_1", "RL_9" and "PONG" all give
// SUBLAND_FLAT_3BLOCK. A new code needs a row of its own even if its shape is already listed.
Hurdle::SUB_TYPE Hurdle::HurdleCodeToSubType(std::string_view code) {
  using enum SUB_TYPE;
  // The table is built on the first call and kept. From "SL_3" to "SL_8" odd numbers go uphill and
  // even ones downhill, in pairs of 3, 4 and 6 blocks: "SL_7" climbs over 6 and "SL_8" descends
  // over 6. "SL_1" and "SL_9" lie outside this pattern and are flat.
  static const OrderedMap<std::string, SUB_TYPE> kShapes = {
      {"BLOCK", SUBLAND_FLAT_2BLOCK},   {"SL_9", SUBLAND_FLAT_3BLOCK},     {"RL_1", SUBLAND_FLAT_3BLOCK},
      {"RL_9", SUBLAND_FLAT_3BLOCK},    {"PONG", SUBLAND_FLAT_3BLOCK},     {"SL_1", SUBLAND_FLAT_4BLOCK},
      {"AL", SUBLAND_FLAT_4BLOCK},      {"DL", SUBLAND_FLAT_4BLOCK},       {"ICEROAD", SUBLAND_FLAT_4BLOCK},
      {"STONE", SUBLAND_FLAT_4BLOCK},   {"SL_3", SUBLAND_UPHILL_3BLOCK},   {"SL_4", SUBLAND_DOWNHILL_3BLOCK},
      {"SL_5", SUBLAND_UPHILL_4BLOCK},  {"SL_6", SUBLAND_DOWNHILL_4BLOCK}, {"SL_7", SUBLAND_UPHILL_6BLOCK},
      {"SL_8", SUBLAND_DOWNHILL_6BLOCK}};
  // A code without a row gives NONE, so callers need not check it beforehand.
  return kShapes.ValueOr(code, NONE);
}
bool Hurdle::IsBallHurdle() const { return false; }
void Hurdle::Init(std::string_view, std::string_view, float, float, const OptionDictionary&) {}
void Hurdle::Disable() {}
void Hurdle::HurdleOff() {}
std::string_view Hurdle::GetOptionValueNotNull(std::string_view) const { return {}; }
void Hurdle::Refresh(Player&) {}
void Hurdle::RefreshMultiPlayer(Player&) {}
bool Hurdle::IsMultiLandble() const { return false; }
void Hurdle::Die() {}
void Hurdle::AddScore() {}
bool Hurdle::IsLandable() const { return false; }
float Hurdle::GetLandingPosY(float) const { return 0; }
bool Hurdle::IsInnerPosX(float) const { return false; }
bool Hurdle::IsInnerHeadPosX(float) const { return false; }
bool Hurdle::IsInnerTailPosX(float) const { return false; }
void Hurdle::CheckLanding(Player&) {}
// The argument's type picks the overload: the runner's returns nothing, while those for a Monster
// and an Item return false.
bool Hurdle::CheckLanding(Monster&) { return false; }
bool Hurdle::CheckLanding(Item&) { return false; }
void Hurdle::CheckLanding_Block(Player&) {}
bool Hurdle::CheckLandingBlock_dropDown(Player&) { return false; }
void Hurdle::BlockCrashing(bool) {}
void Hurdle::BlockColorChange() {}
void Hurdle::AquireBlockInSideItem() {}
void Hurdle::BlockHitAniToUp() {}
void Hurdle::BlockHitAniToDown() {}
void Hurdle::BubbleChange(bool) {}
void Hurdle::CandyChange() {}
void Hurdle::StartEffectRingSuccess() {}
void Hurdle::SetLaunchedMultiPlayer(Player&) {}
void Hurdle::MSG_SetPosX(Player&) const {}
void Hurdle::MSG_FireLauncher() {}
void Hurdle::SurvivalRedZoneSpeedUP(float, float) {}

}  // namespace tambrel
