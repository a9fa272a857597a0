// A profile's play records, and on the player's own profile the score bonus of the current team by ability group.

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/play_setting.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "screens/social/ui_content_user_profile_play_record.h"
#include "screens/social/ui_content_user_profile_score_bonus_group.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

constexpr float kMyPlayRecordX = 0;
constexpr float kOtherPlayRecordX = 235;
constexpr float kPlayRecordRowHeight = 28;
constexpr char kRescueGroup[] = "GROUP_RESCUE_BONUS";
// The word on the switch's chosen side is lit, the other plain.
constexpr Color kChosenSideColor = Color::FromRgb(0xEE9224);
constexpr Color kOtherSideColor = Color::FromRgb(0x75648C);

// A counter as the server keeps it, with its unit.
struct CounterRow {
  const char* title;
  const char* key;
  const char* unit;
};
constexpr CounterRow kAfterSeasons[] = {
    {"POPUP_PROFILE_PLAY_RECORD_MAX_COMBO", "MAXCOMBO", "POPUP_PROFILE_PLAY_RECORD_COMBO"},
    {"POPUP_PROFILE_PLAY_RECORD_MAX_RESCUE", "MAXRSCUE", "POPUP_PROFILE_PLAY_RECORD_TIMES"},
    {"POPUP_PROFILE_PLAY_RECORD_BATTLE", "GDPLAY", "POPUP_PROFILE_PLAY_RECORD_GAMES"},
    {"POPUP_PROFILE_PLAY_RECORD_BATTLE_WON", "GDWON", "POPUP_PROFILE_PLAY_RECORD_TIMES"},
    {"POPUP_PROFILE_PLAY_RECORD_BOSS_GAME", "BSCLEAR", "POPUP_PROFILE_PLAY_RECORD_GAMES"},
};

// The team's four places, the costume source of each, and its owner's open costumes.
struct TeamPlace {
  // Pointers to members let one loop serve all four places: this one picks the object's id out of
  // the team's PlaySetting, and the last one picks the matching costume list out of GameData.
  std::string PlaySetting::* id;
  const char* costumeSource;
  std::vector<CostumeData> (GameData::*costumes)() const;
};
const TeamPlace kTeamPlaces[] = {
    {&PlaySetting::character, "CHAR_COSTUME", &GameData::GetCharactersCostumeDatas},
    {&PlaySetting::ride, "RIDE_COSTUME", &GameData::GetRidesCostumeDatas},
    {&PlaySetting::pet, "PET_COSTUME", &GameData::GetPetsCostumeDatas},
    {&PlaySetting::capsule, "CAPSULE_COSTUME", &GameData::GetCapsulesCostumeDatas},
};

std::vector<UIProfilePlayRecordData> BuildPlayRecords(const GameUserData& user) {
  // The stored counter is put in front of the unit as text, without being parsed, so a value of 12
  // reads as "12" followed by the unit's word.
  const auto unitValue = [&user](const char* key, const std::string& unit) {
    return Format("{0} {1}", user.GetExtensionValue(key), unit);
  };
  const std::string games = TextDataManager::GetText("POPUP_PROFILE_PLAY_RECORD_GAMES");
  const std::string stage = TextDataManager::GetText("POPUP_PROFILE_PLAY_RECORD_STAGE");

  std::vector<UIProfilePlayRecordData> records;
  records.emplace_back(TextDataManager::GetText("POPUP_PROFILE_PLAY_RECORD_CHAMPIONSHIP_GAME"),
                       unitValue("CSPLAY", games));
  // Seasons count from 1 up to and including maximumSeason, so season 3 is read from BSTSCR_S3 and
  // BSTSTG_S3. A maximum of 0 adds no season rows.
  for (int season = 1; season <= user.maximumSeason; ++season) {
    const int64_t best = Util::ParseLong(user.GetExtensionValue(Format("BSTSCR_S{0}", season)));
    // Score and stage are tested separately, so a season can add two rows, one or none. The number
    // of records therefore differs between players, which is why FillPlayRecords has to add and
    // hide views.
    if (best > 0) {
      records.emplace_back(TextDataManager::GetText("POPUP_PROFILE_PLAY_RECORD_BEST_SCORE_SEASON", season),
                           Util::GetCommaString(best));
    }
    const int64_t bestStage = Util::ParseLong(user.GetExtensionValue(Format("BSTSTG_S{0}", season)));
    if (bestStage >= 1) {
      records.emplace_back(TextDataManager::GetText("POPUP_PROFILE_PLAY_RECORD_BEST_STAGE_SEASON", season),
                           Format("{0} {1}", bestStage, stage));
    }
  }
  for (const CounterRow& row : kAfterSeasons) {
    records.emplace_back(TextDataManager::GetText(row.title), unitValue(row.key, TextDataManager::GetText(row.unit)));
  }
  return records;
}

}  // namespace

// The records are gathered at once, but the views are filled by a task that waits a frame on the
// way. With no player set the list stays empty and the task hides every row.
void UIPopupUserProfile::RefreshPlayRecord() {
  objPlayRecord->SetLocalPosition(isMyProfile ? kMyPlayRecordX : kOtherPlayRecordX, 0);
  playRecordDats.clear();
  if (userData) playRecordDats = BuildPlayRecords(*userData);
  fillingRecords.Restart(FillPlayRecords());
}

Task UIPopupUserProfile::FillPlayRecords() {
  // The layout must supply at least one row, since every further row is a copy of the first.
  Node& source = uiPlayRecords.front()->GetNode();
  // Views are added but not removed. After a profile with 12 records, one with 9 reuses the first
  // nine views and hides the last three.
  while (uiPlayRecords.size() < playRecordDats.size()) {
    const Ref<Node> copy = source.Clone(source.Parent(), false);
    copy->ResetLocalPose();
    uiPlayRecords.push_back(copy->GetComponent<UIContentUserProfilePlayRecord>());
  }
  co_await NextFrame();
  for (size_t i = 0; i < uiPlayRecords.size(); ++i) {
    const bool isShown = i < playRecordDats.size();
    uiPlayRecords[i]->SetActive(isShown);
    if (!isShown) continue;
    // Rows run downwards from the top, 28 apart, so the fourth one, at index 3, sits at -84.
    uiPlayRecords[i]->GetNode().SetLocalPosition(0, -kPlayRecordRowHeight * static_cast<float>(i));
    uiPlayRecords[i]->RefreshData(playRecordDats[i]);
  }
  scrollPlayRecord->ResetPosition();
}

void UIPopupUserProfile::RefreshBonusDetails() {
  objBonusDetails->SetActive(isMyProfile);
  // The panel is hidden on another player's profile, so a build still waiting from the player's
  // own profile is stopped rather than left to fill it.
  if (!isMyProfile) {
    buildingBonus.Stop();
    return;
  }
  // Each refresh of the player's own profile starts on the side without a ride. The flag has to be
  // set before LightRideSide, which takes the colours from it.
  isRideOn = false;
  tgBoardRide->SetToggle(false);
  LightRideSide();
  buildingBonus.Restart(BuildScoreBonusGroups());
}

Task UIPopupUserProfile::BuildScoreBonusGroups() {
  uiAbilityGroupDatas = Tables().GetUIAbilityGroupDatas();
  // With no groups in the tables there is nothing to copy, and the first view is not touched.
  if (!uiAbilityGroupDatas.empty()) {
    Node& source = uiScoreBonusGroups.front()->GetNode();
    while (uiScoreBonusGroups.size() < uiAbilityGroupDatas.size()) {
      const Ref<Node> copy = source.Clone(source.Parent(), false);
      copy->ResetLocalPose();
      uiScoreBonusGroups.push_back(copy->GetComponent<UIContentUserProfileScoreBonusGroup>());
    }
  }
  co_await NextFrame();
  if (!uiAbilityGroupDatas.empty()) RefreshScoreBonusGroup();
  co_await NextFrame();
  scrollBonus->ResetPosition();
}

// Each ability group gathers its rows from the account and guild levels, the team's objects and
// the open costumes. A group whose sum is not above zero gets no view.
void UIPopupUserProfile::RefreshScoreBonusGroup() {
  GameData& data = GameData::Get();
  for (const Ref<UIContentUserProfileScoreBonusGroup>& group : uiScoreBonusGroups) group->Disable();
  size_t nextView = 0;
  const PlaySetting team = data.CurPlaySetting();

  for (const UIAbilityGroupData& group : uiAbilityGroupDatas) {
    std::vector<UIProfileScoreBonusData> rows;
    // The sum only decides whether the group is shown; the view receives the rows and not this
    // total.
    float sum = 0;
    const auto add = [&](const std::string& key, const std::string& source, float value,
                         const std::vector<std::string>& arguments) {
      rows.emplace_back(key, source, value, group.textFormat, arguments);
      sum += value;
    };
    for (const std::string& key : group.abilityKeys) {
      // This bonus and the guild's below belong to the account and not to an object, so they are
      // added once and skip the loop over the team's places.
      if (key == "RANK_BONUS") {
        if (const float v = data.GetScoreBonusByAccountLevel(); v > 0) add(key, "RANK_BONUS", v, {});
        continue;
      }
      if (key == "GRANK_BONUS") {
        if (const float v = data.GetScoreBonusByGuildLevel(); v > 0) add(key, "GRANK_BONUS", v, {});
        continue;
      }
      int abilityIndex = -1;
      for (const TeamPlace& place : kTeamPlaces) {
        const std::string& objectId = team.*place.id;
        // CheckAbilityFromObject adds to the value it is given, so it must start from zero for
        // each place, or one object's bonus would be counted again for the next.
        float v = 0;
        CheckAbilityFromObject(objectId, key, abilityIndex, v);
        // The ability's position picks the text: a match in the object's second ability gives
        // "ABILITY_1", with the object's name filled in.
        if (v > 0) add(key, Format("ABILITY_{0}", abilityIndex), v, {UIUtil::GetObjectNameText(objectId)});
        // The costumes come from the player's data and not from the object in the place, so they
        // count even when the team leaves that place empty.
        const std::vector<CostumeData> costumes = (data.*place.costumes)();
        if (const float c = GetAbilityValueFromCostumes(&costumes, key); c > 0) add(key, place.costumeSource, c, {});
      }
    }
    // These rows bypass add and leave the sum alone, so the pets' own scores do not make the group
    // appear without some other bonus. A pet without the matching ability is listed with 0.
    if (group.groupID == kRescueGroup) {
      for (const std::shared_ptr<PetData>& pet : data.petDataList) {
        const std::string rescueKey = Format("ADD_{0}_RESCUE_SCORE", pet->id);
        float value = 0;
        for (const AbilityData& ability : pet->GetAbilityDatas()) {
          if (ability.key != rescueKey) continue;
          value = ability.GetValue(pet->level + pet->equipmentLevel);
          break;
        }
        rows.emplace_back(pet->id, value);
      }
    }
    // Views are handed out in order and only to groups that are shown, so a skipped group leaves
    // no gap. If the second of three groups has no bonus, the third takes the second view.
    if (sum <= 0 || nextView >= uiScoreBonusGroups.size()) continue;
    const Ref<UIContentUserProfileScoreBonusGroup>& view = uiScoreBonusGroups[nextView++];
    view->SetActive(true);
    view->Init("POPUP_PROFILE_BONUS_GROUP_NAME_" + group.groupID, rows);
  }
}

// Adds to the value and does not reset it. An empty place or an unknown object leaves both outputs
// as the caller set them.
void UIPopupUserProfile::CheckAbilityFromObject(const std::string& objectId, const std::string& key, int& abilityIndex,
                                                float& value) {
  const std::shared_ptr<ObjectBaseData> object = objectId.empty() ? nullptr : GameData::Get().GetObjectData(objectId);
  if (!object) return;
  const std::span<const AbilityData> abilities = object->GetAbilityDatas();
  for (size_t i = 0; i < abilities.size(); ++i) {
    // Only the first ability with the key counts, taken at the level and equipment level together:
    // 10 and 3 ask for the value at 13. Skills have no such limit, so an ability worth 5 and two
    // matching skills worth 2 each make 9.
    if (abilities[i].key != key) continue;
    abilityIndex = static_cast<int>(i);
    value += abilities[i].GetValue(object->level + object->equipmentLevel);
    break;
  }
  for (const SkillData& skill : object->GetSkillDatas()) {
    if (skill.abilityKey == key) value += skill.abilityValue;
  }
}

float UIPopupUserProfile::GetAbilityValueFromCostumes(const std::vector<CostumeData>* costumes,
                                                      const std::string& key) {
  if (!costumes) return 0;
  float sum = 0;
  for (const CostumeData& costume : *costumes) {
    if (costume.GetAbilityKey() == key) sum += costume.GetAbilityValue();
  }
  return sum;
}

void UIPopupUserProfile::RefreshScoreBonus(bool rideOn) {
  for (const Ref<UIContentUserProfileScoreBonusGroup>& group : uiScoreBonusGroups) {
    // Views that were not handed out in the last build may still hold rows of an earlier one, so
    // they are passed over.
    if (group->IsActiveSelf()) group->RefreshScoreBonus(rideOn);
  }
}

// Switching sides does not gather the bonuses again; the views already shown redraw the rows they
// were given for the new side.
void UIPopupUserProfile::ToggleRide(bool rideOn) {
  isRideOn = rideOn;
  tgBoardRide->SetToggle(isRideOn);
  LightRideSide();
  RefreshScoreBonus(isRideOn);
}

void UIPopupUserProfile::LightRideSide() {
  lblRideOff->color = isRideOn ? kOtherSideColor : kChosenSideColor;
  lblRideOn->color = isRideOn ? kChosenSideColor : kOtherSideColor;
}

}  // namespace tambrel
