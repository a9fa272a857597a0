/*
 * Gives the runner's skill, ride, pet, animation, effect and sound methods bodies that do nothing
 * or return an empty value, so callers can use them freely in form but see no change of state. The
 * one method that passes work on is ChangeCharAniObject.
 */
#include "runner/player.h"

namespace tambrel {

// PENDING: skills, rides and the runner's looks
void Player::ResetSkillDatas() {}
void Player::StartSkill(SkillType, float) {}
void Player::StartSkill(ItemType, float) {}
void Player::StopSkill(SkillType) {}
void Player::StartRandomSkill(float, const std::string&) {}
// False for each type, even straight after StartSkill, so callers take their path for a skill that
// is off.
bool Player::IsSkillOn(SkillType) const { return {}; }
// 0 for each type, which agrees with IsSkillOn; the kUnlimited mark of -1 does not come from here.
float Player::GetSkillLeftSec(SkillType) const { return {}; }
float Player::GetSkillTotalSec(SkillType) const { return {}; }
void Player::SetMaxSkillPoint() {}
void Player::AddSkillPoint(float, bool) {}
void Player::Start_TimeSkillPointProcess() {}
void Player::Stop_TimeSkillPointProcess() {}
void Player::SetMaxSkillCount() {}
void Player::AddSkillCount(int, bool) {}
void Player::SetSkillBtnGauge(bool) {}
void Player::StartActiveSkill() {}
void Player::TestSkillSetting() {}
void Player::StartSkillGiantPlayer(float) {}
void Player::EndSkillGiantPlayer(bool, bool) {}
// Gives 0 and not 1, which matters to a caller that multiplies by it.
float Player::GetRideGiantSize() const { return {}; }
void Player::StartGhostSkill(bool, float) {}
void Player::StopDebuffSkills() {}
void Player::StopItemSkills() {}
void Player::AddCandyBikeTime() {}
void Player::BikeArrowSpeedChange(bool) {}
void Player::StartHuntingSkill() {}
void Player::StartSpeedRunSkill() {}
void Player::AddSkillCount() {}
void Player::AddGuildBattleSkillPoint(ItemType, int) {}
// The ride is not kept. Ride::CheckTouch raises its ride count before it calls this, so the count
// does not depend on what happens here.
void Player::SetRide(Ref<Ride>) {}
void Player::RemoveRide(bool) {}
void Player::RemoveRideSkills() {}
void Player::RefreshRideTransforms() {}
void Player::SetPet(Ref<Pet>) {}
void Player::RemovePet() {}
void Player::SetCapsule(Ref<Capsule>) {}
void Player::RemoveCapsule() {}
void Player::StartAnimation(std::string_view, bool, float) {}
void Player::DropDownAnimation() {}
void Player::SetAnimationTimeScale(float) {}
void Player::SetPlayerAlphaColor(float) {}
// Hands the animation to the base class with its second argument fixed to true, so callers of the
// runner's version cannot choose it.
void Player::ChangeCharAniObject(Ref<CharacterAnimation> animation) {
  FieldCharacter::ChangeCharAniObject(animation, true);
}
void Player::CheckCharAnimationNames() {}
// An empty string, so a caller that builds a longer name from it gets only its own part.
std::string Player::GetCharAniName() const { return {}; }
void Player::StartAnimationProcess(std::string, std::string, bool) {}
void Player::StopTextBoxAniProcess() {}
void Player::StartGameEffect(RunnerEffect) {}
void Player::StopGameEffect(RunnerEffect) {}
bool Player::IsActiveGameEffect(RunnerEffect) const { return {}; }
// A null reference for each effect, so test it before use.
Ref<Node> Player::GetGameEffectObj(RunnerEffect) const { return {}; }
void Player::StartScoreRingEffect() {}
void Player::StartBossPickUpClockEffect() {}
void Player::SetRareTrailEffect() {}
void Player::TrailEffectControlActive(bool) {}
void Player::StartGuideTarilEffect() {}
void Player::EndGuideTarilEffect() {}
void Player::PlaySound_Go() const {}
void Player::PlaySound_IDLE() const {}
void Player::PlaySound_SLIP() const {}
void Player::PlaySound_DAMAGE() const {}
void Player::PlaySound_CONFUSION(bool) const {}
void Player::PlaySound_HAPPY(bool) const {}
void Player::PlaySound_CURIOUS(bool) const {}
void Player::PlaySound_SPECIAL(bool) const {}
void Player::CheckSkills() {}
void Player::InitGiantSkillEffect() {}
void Player::RefreshCandyBikeSpeedRate() {}
void Player::StartAutoR007Bullet() {}
void Player::InitRideTransforms() {}
void Player::RefreshAnimations() {}
void Player::InitEffects() {}
void Player::RefreshTrailEffect() {}

}  // namespace tambrel
