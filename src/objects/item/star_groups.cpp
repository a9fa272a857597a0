/*
 * Pays a bonus when all the stars of a group have been taken. Stars join a group by their "GR"
 * option, and the groups are shared through the world's state. InitGroupNums empties them, so it
 * must run before the stars join. Each taken star adds its score, and the last one triggers the
 * bonus and removes the group.
 */
#include "hud/hud_parts.h"
#include "hud/ui_game_score_point.h"
#include "objects/item.h"
#include "objects/item/surroundings.h"

namespace tambrel {
namespace {

// The stars that share one option "GR".
struct StarGroup {
  enum class Grade { Undecided, Raised, Plain };

  int starCount = 0;
  int takenCount = 0;
  float takenScore = 0;
  // Its stars turn purple together or not at all.
  Grade grade = Grade::Undecided;
};

struct StarGroups {
  static auto& All() { return WorldState<StarGroups>().byKey; }

  OrderedMap<std::string, StarGroup> byKey;
};

// An empty key stands for a star without a group. The result is also null once a group has been
// paid or removed, so callers must test it.
StarGroup* FindGroup(const std::string& key) { return key.empty() ? nullptr : StarGroups::All().Find(key); }

}  // namespace

void Item::InitGroupNums() {
  StarGroups::All().clear();
  ForgetGuideGroups();
}

void Item::JoinStarGroup() {
  const std::string* key = GetOptionValue("GR");
  if (!key) return;
  groupNumber = *key;
  ++StarGroups::All()[groupNumber].starCount;
}

void Item::RemoveMyStarGroupData() {
  // This drops the whole group, not just this star's share, so the stars that remain can no longer
  // earn the bonus.
  if (IsPlainStar()) StarGroups::All().Remove(groupNumber);
}

bool Item::GetIsChangedGradeGroupStar() const {
  const StarGroup* group = FindGroup(groupNumber);
  return group && group->grade == StarGroup::Grade::Raised;
}

void Item::SetIsChangedGradeGroupStar(bool isChanged) {
  StarGroup* group = FindGroup(groupNumber);
  // Plain is final, while a raised group can still be turned plain.
  if (!group || group->grade == StarGroup::Grade::Plain) return;
  group->grade = isChanged ? StarGroup::Grade::Raised : StarGroup::Grade::Plain;
}

void Item::DrawForGroupGrade(const Player& runner) {
  const StarGroup* group = FindGroup(groupNumber);
  if (!group || group->grade != StarGroup::Grade::Undecided) return;
  float chance = runner.abilityData.GetPurpleStarGroupChangePercent();
  if (chance <= 0) chance = runner.abilityData.GetPurpleObjcetChangePercent();
  // A chance of 30 raises the group on a roll of 30 or less. With no chance at all the group stays
  // undecided, so a later call can still draw for it.
  if (chance > 0) SetIsChangedGradeGroupStar(chance >= item::Roll());
}

void Item::CountForStarGroup() {
  StarGroup* group = FindGroup(groupNumber);
  if (!group) return;
  group->takenScore += state.scorePoint;
  // With three stars worth 10, 10 and 20, the first two stop here and the third goes on with a
  // total of 40. A star that joins after the group is complete would start a new group.
  if (++group->takenCount != group->starCount) return;
  ++item::Counters().stargroupbonus_inplay;
  SetStarBonus(group->takenScore);
  // The group pointer refers to an entry of this map, so the total has to be read before the
  // removal.
  StarGroups::All().Remove(groupNumber);
  item::PlaySound("SFX_GET_STARBONUS");
}

void Item::SetStarBonus(float groupScore) const {
  // The two rates are added and used as fractions: 0.1 and 0.2 on a group score of 40 show (1 +
  // 0.3) * 40 = 52.
  const float rate = item::Abilities().GetStarScoreBonusPercent() + item::Abilities().GetStarGroupScoreBonusPercent();
  item::Run().AddScoreWithUI(groupScore, rate);
  // The score is added even without a HUD; only the pop-up is left out. With a HUD, aquireTarget
  // must be set, because its position is read.
  if (const auto hud = CommonHud()) {
    const Vec3 place = item::ToWorld(aquireTarget->GetPosVec() + Vec3(2, 7, 0));
    hud->SetScorePoint(UIGameScorePoint::SCORE_TYPE::BONUS, (1 + rate) * groupScore, place, 1);
  }
}

}  // namespace tambrel
