/*
 * Builds a list of suggestions for what the player could do next and shows it in a scroll of
 * reused rows. RefrshGuideDatas checks the game data condition by condition and adds a row with
 * icon, colour, text and action string for each that holds. The list lives in WorldState, where
 * IsShowBeginnerGuide, Open and the row callback all reach it. Both IsShowBeginnerGuide and Open
 * rebuild it, so it reflects the game data at the time of the call. The order of the checks is the
 * order of the rows.
 */
#include "screens/meta/ui_popup_beginner_guide.h"

#include <algorithm>

#include "core/app/platform/pelvane_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/scene/world_state.h"
#include "records/tables/parsing.h"
#include "records/tables/static_data.h"
#include "screens/meta/ui_content_beginner_guide.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_recycle_scroll.h"

namespace tambrel {
namespace {

using Guide = BeginnerGuideData;
using GuideList = std::vector<std::shared_ptr<BeginnerGuideData>>;

// The popup's pool of rows.
constexpr int kPoolRows = 10;
// Account levels at which the special modes are worth suggesting.
constexpr int kBattleRank = 5;
constexpr int kBossRank = 15;
constexpr int kChallengeRank = 25;

// Kept outside the popup, so the list can be built and tested for rows before the popup opens.
struct GuideState {
  GuideList datas;
};

// The action is a plain keyword such as "SHOP", or a keyword with a target after a colon, as in
// "OPTION:ACCOUNT".
void Add(GuideList& list, const char* icon, const char* color, std::string text, const std::string& action) {
  list.push_back(std::make_shared<Guide>(icon, color, std::move(text), action));
}

bool IsUntaught(std::string_view step) { return !GameData::Get().IsCompletedTutorial(step); }

// Skips null entries and gives null if nothing passes. The pointer does not own the object and is
// good just as long as the list keeps it.
template <class List, class Test>
const ObjectBaseData* FindIn(const List& list, const Test& matches) {
  for (const auto& object : list) {
    if (object && matches(*object)) return object.get();
  }
  return nullptr;
}

// The first object that passes, searching characters, rides, pets and capsules, each list in its stored order.
template <class Test>
const ObjectBaseData* FindObject(const Test& matches) {
  const GameData& data = GameData::Get();
  if (const ObjectBaseData* found = FindIn(data.characterDataList, matches)) return found;
  if (const ObjectBaseData* found = FindIn(data.rideDataList, matches)) return found;
  if (const ObjectBaseData* found = FindIn(data.petDataList, matches)) return found;
  return FindIn(data.capsuleDataList, matches);
}

// The object must be open, be due for awakening and have enough cards before its price is looked
// up. No table row or no price for its awakenCount means no.
bool IsAwakenableNow(const ObjectBaseData& object) {
  if (!object.isOpen || !object.IsNeedAwakening() || object.cardCount < object.GetAwakenRequireCardCount())
    return false;
  const ObjectAwakenData* awakening = Tables().GetObjectAwakenData(object.awakenCount);
  return awakening && awakening->priceData && GameData::Get().IsEnoughPrice(*awakening->priceData, true);
}

// The first locked chapter that opens for free, by chapter number and then by episode.
const EpisodeChapterData* FindFreeChapter() {
  // Gathered and sorted because the dictionary's own order need not be the order of play. Chapter
  // 1 of episode 3 comes before chapter 2 of episode 1, as the chapter number is compared first.
  std::vector<const EpisodeChapterData*> chapters;
  for (const auto& [id, chapter] : GameData::Get().episodeChapterDataDic) {
    if (chapter && chapter->isLock && chapter->IsUnlockFree()) chapters.push_back(chapter.get());
  }
  std::ranges::stable_sort(chapters, [](const EpisodeChapterData* a, const EpisodeChapterData* b) {
    if (a->GetOnlyChapterIndex() != b->GetOnlyChapterIndex())
      return a->GetOnlyChapterIndex() < b->GetOnlyChapterIndex();
    return a->GetOnlyEpisodeIndex() < b->GetOnlyEpisodeIndex();
  });
  return chapters.empty() ? nullptr : chapters.front();
}

bool HasNoSpecialBattleRecord() {
  const GameData& data = GameData::Get();
  const auto me = data.GetChampionshipUserData(WebServer::Instance()->UserID());
  // Without championship data for this user there is no suggestion. The play count is stored as
  // text, and anything below 1 counts as no record.
  return me && data.level >= kBattleRank && Util::ParseInt(me->GetExtensionValue("GDPLAY")) < 1;
}

bool IsChallengeUntried() {
  const GameData& data = GameData::Get();
  const auto& challenge = data.challengeData;
  // The test for an empty list matters: none_of is true for no elements, so a challenge without
  // missions would pass as untried.
  if (!challenge || challenge->missionDatas.empty() || data.level < kChallengeRank) return false;
  // One completed mission is enough to end the suggestion.
  return std::ranges::none_of(challenge->missionDatas, [](const PracticeMissionData& m) { return m.isComplete; });
}

// Adds one row at most, for the first stage without a star, trying hurdles, then characters, then
// patterns. If all hurdle stages have stars and the second character stage has none, the row gets
// "PRACTICECHARACTER" and that stage's id.
void AddPractice(GuideList& list) {
  const GameData& data = GameData::Get();
  // Holds pointers to the lists in GameData, so nothing is copied.
  const std::pair<const SharedList<PracticeData>*, const char*> kinds[] = {
      {&data.hurdlePracticeDatas, "PRACTICEHURDLE"},
      {&data.characterPracticeDatas, "PRACTICECHARACTER"},
      {&data.patternPracticeDatas, "PRACTICEPATTERN"},
  };
  for (const auto& [stages, action] : kinds) {
    for (const auto& stage : *stages) {
      if (!stage || stage->GetAcquireMissionStars() >= 1) continue;
      Add(list, "Icon_Mission_A_15", Guide::COLOR_YELLOW,
          TextDataManager::GetText("POPUP_BEGINNER_GUIDE_CONTENT_PRACTICE"), action);
      // The stage to play: the row's action opens on it.
      GamePlayData::Get().practiceID = stage->id;
      // Leaves both loops. Going on would add more rows and overwrite the stage just chosen.
      return;
    }
  }
}

}  // namespace

DEFINE_COMPONENT(UIPopupBeginnerGuide) { FIELDS(lblTitle, uiRecycleScroll, uiBeginnerGuides); }

std::vector<std::shared_ptr<BeginnerGuideData>>& UIPopupBeginnerGuide::beginnerGuideDatas() {
  return WorldState<GuideState>().datas;
}

// Gathers the rows in a local list and moves it into the shared one at the end, so the old list
// stays whole until the new one is complete. AddPractice also sets the stage in GamePlayData, so
// each rebuild sets it anew if a stage without a star exists.
void UIPopupBeginnerGuide::RefrshGuideDatas() {
  using TextDataManager::GetText;
  GuideList list;
  const GameData& data = GameData::Get();
  if (PelvaneManager::Instance()->IsGuestLogin()) {
    Add(list, "Icon_Mission_A_02", Guide::COLOR_YELLOW, GetText("POPUP_BEGINNER_GUIDE_CONTENT_GUEST_ACCOUNT"),
        "OPTION:ACCOUNT");
  }
  // The tutorial checks are independent of each other, so a new player can get the camp, shop and
  // championship rows together.
  if (IsUntaught("TUTO_CAMP")) {
    Add(list, "Icon_Mission_A_26", Guide::COLOR_YELLOW, GetText("POPUP_BEGINNER_GUIDE_CONTENT_CAMP"), "CAMP");
  }
  if (IsUntaught("TUTO_SHOP")) {
    Add(list, "Icon_Mission_A_25", Guide::COLOR_YELLOW, GetText("POPUP_BEGINNER_GUIDE_CONTENT_SHOP"), "SHOP");
  }
  if (IsUntaught("TUTO_CHAMP1")) {
    Add(list, "Icon_Mission_A_07", Guide::COLOR_BLUE, GetText("POPUP_BEGINNER_GUIDE_CONTENT_CHAMPIONSHIP"),
        "CHAMPIONSHIP");
  }
  if (const EpisodeChapterData* chapter = FindFreeChapter()) {
    Add(list, "Icon_Mission_A_24", Guide::COLOR_GREEN, GetText("POPUP_BEGINNER_GUIDE_CONTENT_UNLOCK_EPISODE_CHAPTER"),
        "EPISODE:" + chapter->id);
  }
  // Objects are suggested once the camp's tutorial is done; until then the camp row above stands
  // in their place. This adds two rows at most, one to unlock and one to awaken.
  if (!IsUntaught("TUTO_CAMP")) {
    const auto addObject = [&](const ObjectBaseData* object, std::string_view key) {
      if (!object) return;
      // The icon's name and the action's target are both derived from the object's id.
      list.push_back(std::make_shared<Guide>(object->id + "_C1", Guide::COLOR_YELLOW,
                                             GetText(key, UIUtil::GetObjectNameText(object->id)),
                                             "CAMP:" + object->id));
    };
    addObject(FindObject([](const ObjectBaseData& o) { return o.IsOpenable(); }),
              "POPUP_BEGINNER_GUIDE_CONTENT_UNLOCK_OBJECT");
    addObject(FindObject(&IsAwakenableNow), "POPUP_BEGINNER_GUIDE_CONTENT_AWAKEN_OBJECT");
  }
  // Excludes the other championship row: that one needs the tutorial undone, this one needs it
  // done and no league above 0.
  if (!IsUntaught("TUTO_CHAMP1") && data.championshipLeague <= 0) {
    Add(list, "Icon_Mission_A_07", Guide::COLOR_BLUE, GetText("POPUP_BEGINNER_GUIDE_CONTENT_CHAMPIONSHIP_LEAGUE"),
        "CHAMPIONSHIP");
  }
  if (HasNoSpecialBattleRecord()) {
    Add(list, "Icon_Mission_A_09", Guide::COLOR_PURPLE,
        GetText("POPUP_BEGINNER_GUIDE_CONTENT_SPECIAL_BATTLE_NO_RECORD"), "BATTLE");
  }
  // The null check must stay first, because isOpen is read through the pointer.
  if (data.bossData && data.level >= kBossRank && data.bossData->isOpen) {
    Add(list, "Icon_Mission_A_04", Guide::COLOR_PURPLE, GetText("POPUP_BEGINNER_GUIDE_CONTENT_SPECIAL_BOSS_PLAYABLE"),
        "BOSS");
  }
  if (IsChallengeUntried()) {
    Add(list, "Icon_Mission_A_17", Guide::COLOR_PURPLE, GetText("POPUP_BEGINNER_GUIDE_CONTENT_SPECIAL_CHALLENGE"),
        "CHALLENGE");
  }
  AddPractice(list);
  // Replaces the previous list as a whole, so rows from an earlier call do not linger.
  beginnerGuideDatas() = std::move(list);
}

// Rebuilds the list before looking at it, so this is more than a plain query: the shared list
// changes with each call.
bool UIPopupBeginnerGuide::IsShowBeginnerGuide() {
  RefrshGuideDatas();
  return !beginnerGuideDatas().empty();
}

void UIPopupBeginnerGuide::OnDestroy() {
  Base::OnDestroy();
  uiBeginnerGuides.clear();
}

void UIPopupBeginnerGuide::Open() {
  Base::Open();
  SetCaptions({{lblTitle, "POPUP_BEGINNER_GUIDE_TITLE"}});
  RefrshGuideDatas();
  // Restarting the slot replaces a fill that is still waiting from an earlier Open.
  filling.Restart(RefreshGuideProcess());
}

Task UIPopupBeginnerGuide::RefreshGuideProcess() {
  // The pool must have its rows before the scroll is set up, and a frame passes in between. The
  // list's size is read after that wait, so it matches the list as it is then.
  GrowPool(uiBeginnerGuides, kPoolRows);
  co_await NextFrame();
  uiRecycleScroll->Init(static_cast<int>(beginnerGuideDatas().size()), {this, &UIPopupBeginnerGuide::OnRefreshContent});
}

void UIPopupBeginnerGuide::OnRefreshContent(int row, int dataIndex) {
  const GuideList& list = beginnerGuideDatas();
  // Guards against a row whose index lies outside the list: with 3 suggestions 0, 1 and 2 pass,
  // while -1 and 3 leave the row untouched. std::ssize is signed, so the comparison with an int is
  // sound.
  if (dataIndex < 0 || dataIndex >= std::ssize(list)) return;
  uiRecycleScroll->GetContent<UIContentBeginnerGuide>(row)->RefreshData(list[dataIndex]);
}

}  // namespace tambrel
