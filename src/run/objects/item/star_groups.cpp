#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_score_point.h"
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"

namespace tambrel {

// The stars that share one option "GR".
struct StarGroup {
  enum class Grade { Undecided, Raised, Plain };

  int starCount = 0;
  int takenCount = 0;
  float takenScore = 0;
  // Its stars turn purple together or not at all.
  Grade grade = Grade::Undecided;
};

namespace {

struct StarGroups {
  static auto& All() { return WorldState<StarGroups>().byKey; }

  // Entries stay where they are until they are removed, so that an item may keep its group's address.
  OrderedMap<std::string, StarGroup> byKey;
};

// Rises whenever a group may have been made or ended, so that a star looks its group up again only then. It never
// goes back, not even for a new world, so that no kept count can match by chance.
uint64_t groupsChanged = 1;

void RemoveGroup(const std::string& key) {
  StarGroups::All().Remove(key);
  ++groupsChanged;
}

}  // namespace

StarGroup* Item::MyStarGroup() const {
  if (starGroupsSeen != groupsChanged) {
    starGroup = groupNumber.empty() ? nullptr : StarGroups::All().Find(groupNumber);
    starGroupsSeen = groupsChanged;
  }
  return starGroup;
}

void Item::InitGroupNums() {
  StarGroups::All().clear();
  ++groupsChanged;
  ForgetGuideGroups();
}

void Item::JoinStarGroup() {
  const std::string* key = GetOptionValue("GR");
  if (!key) return;
  groupNumber = *key;
  ForgetStarGroup();
  ++StarGroups::All()[groupNumber].starCount;
  ++groupsChanged;
}

void Item::RemoveMyStarGroupData() {
  if (IsPlainStar()) RemoveGroup(groupNumber);
}

bool Item::GetIsChangedGradeGroupStar() const {
  const StarGroup* group = MyStarGroup();
  return group && group->grade == StarGroup::Grade::Raised;
}

void Item::SetIsChangedGradeGroupStar(bool isChanged) {
  StarGroup* group = MyStarGroup();
  if (!group || group->grade == StarGroup::Grade::Plain) return;
  group->grade = isChanged ? StarGroup::Grade::Raised : StarGroup::Grade::Plain;
}

void Item::DrawForGroupGrade(const Player& runner) {
  const StarGroup* group = MyStarGroup();
  if (!group || group->grade != StarGroup::Grade::Undecided) return;
  float chance = runner.abilityData.GetPurpleStarGroupChangePercent();
  if (chance <= 0) chance = runner.abilityData.GetPurpleObjcetChangePercent();
  if (chance > 0) SetIsChangedGradeGroupStar(chance >= item::Roll());
}

void Item::CountForStarGroup() {
  StarGroup* group = MyStarGroup();
  if (!group) return;
  group->takenScore += state.scorePoint;
  if (++group->takenCount != group->starCount) return;
  ++item::Counters().stargroupbonus_inplay;
  SetStarBonus(group->takenScore);
  RemoveGroup(groupNumber);
  item::PlaySound("SFX_GET_STARBONUS");
}

void Item::SetStarBonus(float groupScore) const {
  const float rate = item::Abilities().GetStarScoreBonusPercent() + item::Abilities().GetStarGroupScoreBonusPercent();
  item::Run().AddScoreWithUI(groupScore, rate);
  if (const auto hud = CommonHud()) {
    const Vec3 place = item::ToWorld(aquireTarget->GetPosVec() + Vec3(2, 7, 0));
    hud->SetScorePoint(UIGameScorePoint::SCORE_TYPE::BONUS, (1 + rate) * groupScore, place, 1);
  }
}

}  // namespace tambrel
