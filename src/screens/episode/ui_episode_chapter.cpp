/*
 * Runs the panel that slides in with one episode's chapters and stages. ShowChapter fetches the
 * chapter list, settles on an index and passes it to RefreshChapter, which fills the header and
 * rewards and restarts BuildStages; after waiting a frame, that task fills the stage row and calls
 * SelectStage for the stage's details. These steps share the selected indexes and the now* fields,
 * so each is set before the step that reads it. On opening, the tabs and reward effects wait for
 * OnShown at the end of the slide. Init puts the panel in the hidden state that ShowChapter starts
 * from.
 */
#include "screens/episode/ui_episode_chapter.h"

#include <string>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/animation/tween.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "records/tables/static_data.h"
#include "screens/episode/ui_content_episode_stage.h"
#include "screens/episode/ui_episode_chapter_actor.h"
#include "screens/episode/ui_episode_chapter_reward.h"
#include "screens/episode/ui_episode_chapter_tab.h"
#include "screens/episode/ui_episode_mission.h"
#include "screens/episode/ui_episode_panel.h"
#include "screens/episode/ui_episode_unlock.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_beginner_guide_episode.h"
#include "screens/shop/ui_global_open_card.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// While hidden, the panel sits 850 units to the left and the start button 500 to the right, so the
// two slide in from opposite sides.
constexpr Vec3 kHiddenPos{-850, 0, 0};
constexpr Vec3 kShownPos{0, 0, 0};
constexpr float kSlideSeconds = 0.35f;
constexpr float kStartButtonTravel = 500;
constexpr float kStartButtonSeconds = 0.25f;
constexpr float kTabStepSeconds = 0.1f;
// The column of tabs slants to the left as it goes down.
constexpr Vec2 kTabStep{-15, -57};
constexpr float kStageStep = 155;
constexpr float kDifficultyGap = 15;
constexpr float kDifficultyY = -16;
constexpr float kDifficultyPlatePadding = 30;

struct Difficulty {
  std::string_view name;
  uint32_t color;
};

constexpr Difficulty kDifficulties[] = {{"EASY", 0x46AE83}, {"HARD", 0xE86262}, {"EXPERT", 0xE056CE}};

// Difficulty follows the chapter's place in the episode, and the clamp keeps the lookup inside the
// table: index 1 gives HARD, index 5 gives EXPERT just as index 2 does, and a negative index gives
// EASY.
const Difficulty& DifficultyOf(int chapter) {
  return kDifficulties[std::clamp(chapter, 0, static_cast<int>(std::size(kDifficulties)) - 1)];
}

void PlayLobbySound(std::string_view name) {
  if (const Ref<Lobby> lobby = Lobby::Instance(); lobby && lobby->audioManager) {
    lobby->audioManager->PlaySound(std::string(name));
  }
}

// Clones a row under the same parent, then sets its place and puts its scale back to 1. A list
// that grows this way must already hold one row, because front() on an empty vector is undefined.
template <class Row>
Ref<Row> CloneOf(const Ref<Row>& first, Vec3 at) {
  const Node& source = first->GetNode();
  const Ref<Node> copy = source.Clone(source.Parent());
  copy->SetLocalPosition(at);
  copy->SetLocalScale(1, 1);
  return copy->template GetComponent<Row>();
}

}  // namespace

DEFINE_COMPONENT(UIEpisodeChapter) {
  FIELDS(objBody, lblChapter, lblChapterSub, lblChpterDifficulty, sprChpterDifficulty, uiEpisodeUnlock, objChapterInfo,
         uiScrollViewStage, uiEpisodeStages, objDummy, lblChapterReward, uiChapterReward, lblStageDesc, objActor,
         lblActor, uiChapterActors, objMission, lblMission, uiEpisodeMissions, objBoss, lblBoss, sprBoss, lblLevel,
         lblBossDesc, uiEpisodeTabs, objStartButton, btnStart, lblStart, lblDailyGold, uiTweenerStartButton);
}

Ref<UIEpisodeChapter> UIEpisodeChapter::Instance() {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (!lobby || !lobby->uiEpisodePanel) return {};
  return lobby->uiEpisodePanel->uiEpisodeChapter;
}

void UIEpisodeChapter::OnCreate() {
  Base::OnCreate();
  btnStart->SetPlaySound("SFX_UI_START");
  btnStart->SetDelegateOnClick({this, &UIEpisodeChapter::OnClickStart});
}

void UIEpisodeChapter::Init() {
  StopImmediate();
  GetNode().SetLocalPosition(kHiddenPos);
  objBody->SetActive(false);
  objStartButton->SetActive(false);
  for (const Ref<UIEpisodeChapterTab>& tab : uiEpisodeTabs) tab->SetActive(false);
  StopRewardEffects();
  SetCaptions({{lblChapterReward, "UI_EPISODE_CHAPTER_REWARD"},
               {lblActor, "UI_EPISODE_CHAPTER_ACTOR"},
               {lblMission, "UI_EPISODE_CHAPTER_MISSION"},
               {lblBoss, "UI_EPISODE_CHAPTER_BOSS"},
               {lblStart, "TEXT_COMMON_START"}});
  lblDailyGold->SetText(GameData::Get().GetDailyGoldText());
}

// ---- Showing and hiding

void UIEpisodeChapter::ShowChapter(int episodeIndex, int chapterIndex, int stageIndex) {
  // BuildStages and SelectStage both read selectedEpisode, so it has to be set before
  // RefreshChapter below sets them going.
  selectedEpisode = episodeIndex;
  objBody->SetActive(true);
  chapterDatas = GameData::Get().GetEpisodeChapterDatas(episodeIndex);
  tabBuilding.Restart(BuildTabs());
  selectedChapter = -1;

  int chapter = chapterIndex;
  if (chapter < 0) {
    // The furthest chapter opened; once it is all cleared, the next one, which still waits to be opened.
    chapter = 0;
    // Searching from the end finds the last unlocked chapter. With chapters 0 and 1 open and 2
    // locked it stops at 1, and moves on to 2 only if all of chapter 1's stages are clear. If the
    // last chapter is the one found, it stays there; if all are locked, chapter 0 remains.
    for (int i = std::ssize(chapterDatas) - 1; i >= 0; --i) {
      if (chapterDatas[i]->isLock) continue;
      chapter = i;
      if (i + 1 < std::ssize(chapterDatas) && chapterDatas[i]->IsAllStageClear()) chapter = i + 1;
      break;
    }
  }
  RefreshChapter(chapter, stageIndex);

  Move(kHiddenPos, kShownPos, kSlideSeconds, MathDatas::EASING::OUT, 1, {this, &UIEpisodeChapter::OnShown});
  PlayLobbySound("SFX_UI_EPISODE_CHAPTER_OPEN");
}

// Runs as the completion of the slide in. It reads nowStageData, which BuildStages sets only after
// waiting a frame, so calling this directly from ShowChapter could see the previous selection.
void UIEpisodeChapter::OnShown() {
  objStartButton->SetActive(true);
  objStartButton->Move({kStartButtonTravel, 0, 0}, {0, 0, 0}, kStartButtonSeconds, MathDatas::EASING::OUTBACK, 1);
  tabAnimation.Restart(AnimateTabs());
  StartRewardEffects();

  // The guide to the story comes once, when the player first arrives from the opening run.
  if (!nowStageData || nowStageData->id != "1_1_2" || !GameOptions::IsShowBeginnerGuideEpisode()) return;
  // The selected stage is not proof of progress, since ShowChapter can be given a stage index, so
  // the first stage must also be clear.
  const auto first = GameData::Get().GetEpisodeStageData("1_1_1");
  if (first && first->isClear) UIPopupBeginnerGuideEpisode::Instance()->Open();
}

void UIEpisodeChapter::HideChapter() {
  // The animation is stopped before the tabs are hidden; left running, it would switch the next
  // tab back on after its wait.
  tabAnimation.Stop();
  for (const Ref<UIEpisodeChapterTab>& tab : uiEpisodeTabs) tab->SetActive(false);
  StopRewardEffects();
  objStartButton->Move({0, 0, 0}, {kStartButtonTravel, 0, 0}, kStartButtonSeconds, MathDatas::EASING::OUT, 1);
  // The body and the start button stay active until the slide out completes, because switching
  // them off here would make them vanish before they had moved.
  Move(kShownPos, kHiddenPos, kSlideSeconds, MathDatas::EASING::OUT, 1, {this, [this] {
                                                                           objStartButton->SetActive(false);
                                                                           objBody->SetActive(false);
                                                                         }});
  PlayLobbySound("SFX_UI_EPISODE_CHAPTER_CLOSE");
}

// ---- Tabs

Task UIEpisodeChapter::BuildTabs() {
  // Tabs are added here but not removed, so a shorter episode leaves spare ones, which AnimateTabs
  // does not reach and which stay hidden. The tab at index 2 is placed at (-30, -114).
  while (uiEpisodeTabs.size() < chapterDatas.size()) {
    const float n = static_cast<float>(uiEpisodeTabs.size());
    uiEpisodeTabs.push_back(CloneOf(uiEpisodeTabs.front(), {kTabStep.x * n, kTabStep.y * n, 0}));
  }
  co_await NextFrame();
  for (const Ref<UIEpisodeChapterTab>& tab : uiEpisodeTabs) tab->SetActive(false);
  StopRewardEffects();
}

Task UIEpisodeChapter::AnimateTabs() {
  // Both sizes and selectedChapter are read afresh after each wait, so a tab tapped while the
  // column is still appearing gets the right toggle when its turn comes.
  for (int i = 0; i < std::ssize(chapterDatas) && i < std::ssize(uiEpisodeTabs); ++i) {
    const Ref<UIEpisodeChapterTab>& tab = uiEpisodeTabs[i];
    tab->SetActive(true);
    const EpisodeChapterData& chapter = *chapterDatas[i];
    tab->RefreshData(i, chapter.isLock, i == std::ssize(chapterDatas) - 1, chapter.IsReceptibleReward());
    tab->SetToggle(i == selectedChapter);
    tab->StartInitAnimation();
    co_await Seconds(kTabStepSeconds);
  }
}

void UIEpisodeChapter::RefreshTabs() {
  // Only the tabs' data changes here: they are neither shown nor toggled, so a refresh does not
  // replay their entrance.
  for (int i = 0; i < std::ssize(chapterDatas) && i < std::ssize(uiEpisodeTabs); ++i) {
    const EpisodeChapterData& chapter = *chapterDatas[i];
    uiEpisodeTabs[i]->RefreshData(i, chapter.isLock, i == std::ssize(chapterDatas) - 1, chapter.IsReceptibleReward());
  }
}

void UIEpisodeChapter::RefreshChapterFromTab(int chapter) {
  // A tap on the open chapter's tab stops here; going on would rebuild the stage row and throw
  // away the player's stage selection and scroll position.
  if (chapter == selectedChapter) return;
  RefreshChapter(chapter, -1);
  StartRewardEffects();
}

// ---- The chapter

void UIEpisodeChapter::RefreshChapter(int chapter, int stageIndex) {
  // An index without a chapter is still stored in selectedChapter, but nowChapterData becomes
  // null, and that is what the later steps test.
  selectedChapter = chapter;
  const bool exists = chapter >= 0 && chapter < std::ssize(chapterDatas);
  nowChapterData = exists ? chapterDatas[chapter] : nullptr;
  nowChapterDetailData = exists ? Tables().GetEpisodeChapterData(nowChapterData->id) : nullptr;
  initStageIndex = stageIndex;
  for (int i = 0; i < std::ssize(uiEpisodeTabs); ++i) uiEpisodeTabs[i]->SetToggle(i == chapter);

  // BuildStages reads nowChapterData and initStageIndex, so both are set above before it restarts.
  stageBuilding.Restart(BuildStages());
  if (!nowChapterData) {
    // An episode that the tables give no chapters: nothing to show or start.
    lblChapter->SetText("");
    lblChapterSub->SetText("");
    lblChpterDifficulty->SetText("");
    sprChpterDifficulty->SetActive(false);
    uiEpisodeUnlock->SetActive(false);
    objChapterInfo->SetActive(false);
    ShowStartButton(false);
    return;
  }

  lblChapter->SetText(TextDataManager::GetText("UI_EPISODE_CHAPTER_TITLE") + " " + std::to_string(chapter + 1));
  lblChapterSub->SetText(TextDataManager::GetText(Format("UI_EPISODE_CHAPTER_TITLE_SUB_{0}", nowChapterData->id)));
  const Difficulty& difficulty = DifficultyOf(chapter);
  lblChpterDifficulty->SetText(std::string(difficulty.name));
  lblChpterDifficulty->color = Color::FromRgb(difficulty.color);
  sprChpterDifficulty->SetActive(true);
  // The plate's art is a pale frame, so the word keeps its contrast in the same colour.
  sprChpterDifficulty->color = Color::FromRgb(difficulty.color);
  // The widths depend on the texts, so both labels are filled in first. With the subtitle at x 100
  // and 200 wide and a word 60 wide, x is 100 + 200 + 15 + 30 = 345, and the plate is 90 wide.
  const float x = lblChapterSub->GetNode().LocalPosition().x + lblChapterSub->Width() + kDifficultyGap +
                  lblChpterDifficulty->Width() * 0.5f;
  lblChpterDifficulty->GetNode().SetLocalPosition(x, kDifficultyY);
  sprChpterDifficulty->GetNode().SetLocalPosition(x, kDifficultyY);
  sprChpterDifficulty->SetWidth(lblChpterDifficulty->Width() + kDifficultyPlatePadding);

  if (nowChapterData->isLock) {
    uiEpisodeUnlock->SetActive(true);
    uiEpisodeUnlock->Refresh(*nowChapterData);
    objChapterInfo->SetActive(false);
    ShowStartButton(false);
    return;
  }
  uiEpisodeUnlock->SetActive(false);
  objChapterInfo->SetActive(true);
  const std::vector<std::string> rewards =
      nowChapterDetailData ? Split(nowChapterDetailData->reward, ',') : std::vector<std::string>{};
  // The table's reward text holds entries separated by commas, one for each cell in order. Cells
  // without an entry are hidden, entries beyond the last cell are ignored, and a missing table row
  // hides all the cells.
  for (int i = 0; i < std::ssize(uiChapterReward); ++i) {
    const bool has = i < std::ssize(rewards);
    uiChapterReward[i]->SetActive(has);
    if (has) uiChapterReward[i]->RefreshData(i, nowChapterData, rewards[i]);
  }
}

Task UIEpisodeChapter::BuildStages() {
  stageDatas = nowChapterData ? GameData::Get().GetEpisodeStageDatas(nowChapterData->id)
                              : std::vector<std::shared_ptr<EpisodeStageData>>{};
  // The row grows to the longest chapter seen so far, and the loop after the wait hides any
  // surplus. Stages stand 155 apart, so with four of them the last is at 465 and objDummy goes one
  // step further, to 620.
  while (uiEpisodeStages.size() < stageDatas.size()) {
    uiEpisodeStages.push_back(CloneOf(uiEpisodeStages.front(), {kStageStep * std::ssize(uiEpisodeStages), 0, 0}));
  }
  objDummy->SetLocalPosition(kStageStep * std::ssize(stageDatas), 0);
  co_await NextFrame();

  const int count = std::ssize(stageDatas);
  for (int i = 0; i < std::ssize(uiEpisodeStages); ++i) {
    uiEpisodeStages[i]->SetActive(i < count);
    if (i < count) uiEpisodeStages[i]->RefreshData(selectedEpisode, i, stageDatas[i]);
  }

  if (!nowChapterData || nowChapterData->isLock || count == 0) {
    // With nothing selected, the null detail row makes OnClickStart return at once.
    for (const Ref<UIContentEpisodeStage>& stage : uiEpisodeStages) stage->SetToggle(false, false);
    nowStageData = nullptr;
    nowStageDetailData = nullptr;
  } else {
    // An index outside the row, -1 included, asks for a choice. For stages that are clear, clear,
    // open and locked, the first one both open and not clear is index 2; if all four are clear,
    // the last one, index 3, is taken.
    if (initStageIndex < 0 || initStageIndex >= count) {
      initStageIndex = -1;
      bool allClear = true;
      for (int i = 0; i < count; ++i) {
        allClear = allClear && stageDatas[i]->isClear;
        if (initStageIndex < 0 && !stageDatas[i]->isLock && !stageDatas[i]->isClear) initStageIndex = i;
      }
      if (allClear) initStageIndex = count - 1;
      // Every stage still to clear is locked: the first stands ready to replay.
      if (initStageIndex < 0) initStageIndex = 0;
    }
    SelectStage(initStageIndex, false);
    // Dividing by 2.0f keeps the half: of five stages, index 2 is below 2.5 and aligns left, while
    // index 3 aligns right. The pivot is set before ResetPosition so that the reset comes after
    // the choice of side.
    uiScrollViewStage->contentPivot = initStageIndex < count / 2.0f ? Pivot::Left : Pivot::Right;
  }
  uiScrollViewStage->ResetPosition();
}

void UIEpisodeChapter::SelectStage(int index, bool withEffect) {
  // An index outside the row leaves the current selection untouched.
  if (index < 0 || index >= std::ssize(stageDatas)) return;
  nowStageData = stageDatas[index];
  nowStageDetailData = Tables().GetEpisodeStageData(nowStageData->id);
  for (int j = 0; j < std::ssize(uiEpisodeStages); ++j) uiEpisodeStages[j]->SetToggle(j == index, withEffect);
  lblStageDesc->SetText("  " + TextDataManager::GetText(Format("UI_EPISODE_CHAPTER_STAGE_DESC_{0}", nowStageData->id)));

  objActor->SetActive(false);
  objMission->SetActive(false);
  objBoss->SetActive(false);
  const EpisodeStageDetailData* row = nowStageDetailData;
  if (!row) return ShowStartButton(false);
  if (row->type == EpisodeStageDetailData::STORY) {
    objActor->SetActive(true);
    const std::vector<std::string> actors =
        nowChapterDetailData ? nowChapterDetailData->actors : std::vector<std::string>{};
    // The cast comes from the chapter's row, not the stage's, so story stages of the same chapter
    // show the same actors.
    for (int k = 0; k < std::ssize(uiChapterActors); ++k) {
      uiChapterActors[k]->SetActive(k < std::ssize(actors));
      if (k < std::ssize(actors)) uiChapterActors[k]->RefreshData(actors[k]);
    }
    ShowStartButton(true);
  } else if (row->type == EpisodeStageDetailData::MISSION) {
    objMission->SetActive(true);
    for (int k = 0; k < std::ssize(uiEpisodeMissions); ++k) {
      // A mission needs both its text and its reward; if the two lists differ in length, the
      // shorter one decides how many cells appear.
      const bool has = k < std::ssize(row->missions) && k < std::ssize(row->missionRewards);
      uiEpisodeMissions[k]->SetActive(has);
      if (has)
        uiEpisodeMissions[k]->RefreshData(row->missions[k], row->missionRewards[k], nowStageData->IsMissionComplete(k));
    }
    ShowStartButton(true);
  } else {
    // This branch takes every type other than STORY and MISSION.
    objBoss->SetActive(true);
    const std::string boss = row->GetBossID();
    sprBoss->SetSprite(Format("EP_Icon_Boss_{0}", boss));
    const std::string name = TextDataManager::GetText(Format("TEXT_BOSS_NAME_{0}", boss));
    // A bonus boss is listed by name alone; the others get their level in front, as in "• Lv.30"
    // and then the name.
    lblLevel->SetText(row->GetStageType() == EpisodeStageDetailData::StageType::BonusBoss
                          ? Format("• {0}", name)
                          : Format("• Lv.{0} {1}", row->GetBossLevel(), name));
    lblBossDesc->SetText(TextDataManager::GetText(Format("UI_EPISODE_CHAPTER_BOSS_DESC_{0}", boss)));
    // Story and mission stages can be started again, but a boss stage loses its start button once
    // it is clear.
    ShowStartButton(!nowStageData->isClear);
  }

  // The pulse invites a new player to the very first chapter only.
  const bool pulse = selectedEpisode == 0 && selectedChapter == 0;
  uiTweenerStartButton->SetEnabled(pulse);
  // Switching the tween off may leave the button at whatever scale the pulse had reached, so its
  // size is restored by hand.
  if (!pulse) uiTweenerStartButton->GetNode().SetLocalScale(1, 1);
}

// This switches btnStart itself, apart from objStartButton, the moving panel that OnShown and
// HideChapter slide; a stage that cannot be started hides the button wherever that panel is.
void UIEpisodeChapter::ShowStartButton(bool isShown) { btnStart->SetActive(isShown); }

// ---- Rewards and refreshes

void UIEpisodeChapter::StartRewardEffects() {
  // RefreshChapter returns before refreshing the reward cells of a locked chapter, so they still
  // hold the previous chapter's data and must not be started from it.
  if (!nowChapterData || nowChapterData->isLock) return;
  for (const Ref<UIEpisodeChapterReward>& reward : uiChapterReward) reward->StartEffect();
}

void UIEpisodeChapter::StopRewardEffects() {
  for (const Ref<UIEpisodeChapterReward>& reward : uiChapterReward) reward->StopEffect();
}

void UIEpisodeChapter::RefreshAfterUnlockChapter() {
  Lobby::Instance()->RefreshMenuDatas();
  // chapterDatas is not fetched again here: the tabs read the same chapter objects that
  // ShowChapter obtained.
  RefreshTabs();
  RefreshChapter(selectedChapter, -1);
}

void UIEpisodeChapter::RefreshAfterReceiveReward() {
  Lobby::Instance()->RefreshMenuDatas();
  RefreshTabs();
  OpenCardsGained();
  RefreshChapter(selectedChapter, -1);
}

void UIEpisodeChapter::OpenCardsGained() {
  const GameData& data = GameData::Get();
  // With no cards among the results, the card screen is not opened.
  if (data.openBoxResultDatas.empty()) return;
  UIGlobalOpenCard::Instance()->Open(data.openBoxResultDatas, nullptr, false, {});
}

}  // namespace tambrel
