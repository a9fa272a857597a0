/*
 * Runs three kinds of animation on the bonus display: kill pictures sliding into slots, coins
 * dropping out of them, and the blinking grade. The first two live in per-slot records that Update
 * advances once a frame, while the grade is a task that sleeps between its steps. Init has to come
 * first, since it stores where the coins rest and Update does nothing until it has run. The play's
 * bonus delay ties coins and grade together: its end cuts a fall short and lets the grade clear
 * the display.
 */
#include "run/boss/ui_game_bonus_info.h"

#include <algorithm>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/render/animated_sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

struct SlotPicture {
  std::string_view code;
  const char* sprite;
};

// Looked up by SetSlotInfo; GOLD_1_1, for example, gives Slot_Box_Monster01. The pictures of the
// GOLD codes are named again in IsGoldPicture, so the two must change together.
constexpr SlotPicture kSlotPictures[] = {
    {"MONS_1_1", "Slot_Box_Monster02"}, {"GOLD_1_1", "Slot_Box_Monster01"}, {"MONS_2_1", "Slot_Box_Monster04"},
    {"GOLD_2_1", "Slot_Box_Monster03"}, {"MONS_4_1", "Slot_Box_Monster05"}, {"MONS_5_1", "Slot_Box_Monster06"},
};
// Indexed by the reward monster type less one: type 1 takes the first picture, type 4 the last.
constexpr const char* kKindPictures[] = {"Slot_Any_Mon_01", "Slot_Any_Mon_02", "Slot_Any_Mon_03", "Slot_Any_Mon_04"};

// How each grade but the jackpot shows.
struct GradeLook {
  std::string_view code;
  bool isGold;
  const char* count;
  const char* banner;
  const char* countGradient;
  const char* captionOutline;
  const char* coins;
};

// The jackpot's code has no row because ShowGrade handles it before the lookup.
constexpr GradeLook kGradeLooks[] = {
    {"ALLGOLD", true, "x5", "Slot_BG_Any02", "ffffa2", "824e00", "125"},
    {"SAME5", false, "x5", "Slot_Bg_Any01", "afe2ff", "000000", "100"},
    {"ANY4", false, "x4", "Slot_Bg_Any01", "afe2ff", "000000", "80"},
    {"ANY3", false, "x3", "Slot_Bg_Any01", "afe2ff", "000000", "50"},
    {"ANY2", false, "x2", "Slot_Bg_Any01", "afe2ff", "000000", "40"},
};

constexpr std::string_view kJackpot = "SAMEGOLD";
constexpr char kRewardGradient[] = "E9E9E9";
constexpr char kGoldKindPicture[] = "Slot_Any_Mon_G01";
constexpr char kMachineIdle[] = "Slot_Cash_Bg";
constexpr char kMachineLights[] = "Slot_Cash_Bg";
constexpr char kCoinSprite[] = "BonusStage_co_1_0";
constexpr char kCoinSpin[] = "BonusStage_co_1_0";
constexpr int kBlinks = 5;
constexpr float kBlinkSec = 0.5f;
constexpr float kSlideSec = 0.75f;
// A picture starts one unit of the HUD's world above its slot.
constexpr float kSlideRise = 1;
// Speed grows by 1.35 a step, so a coin lies 1.35 below its rest after one step, 4.05 after two
// and 74.25 after the tenth, which also hides it. Steps are counted in frames, not seconds.
constexpr int kDropSteps = 10;
constexpr float kDropAcceleration = 1.35f;

// Gold is told from the sprite's name because a slide keeps no monster code; the picture is all
// that is left to ask when it lands.
bool IsGoldPicture(std::string_view sprite) { return sprite == "Slot_Box_Monster01" || sprite == "Slot_Box_Monster03"; }

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <class Part>
void Show(const Ref<Part>& part, bool shown) {
  if (part) part->GetNode().SetActive(shown);
}

// Without a play there is no delay, so a falling coin stops at its next step and a waiting grade
// goes on.
bool IsBonusDelay() {
  const Ref<GamePlay> play = GamePlay::Instance();
  return play && play->GetBonusDelay();
}

}  // namespace

DEFINE_COMPONENT(UIGameBonusInfo) {
  FIELDS(slots_bg, emptyslots_bg, monster_slots, dropGoldUIs, dropGoldUis_ani, effect_slots, effect_slots_gold,
         slotHole_1, slotHole_2, jackPotUI, slotAnyUI, slotAnyLbl, slots, handle_off, handle_on, slotmachin_bg,
         effect_slot_bg, effect_slot_any, effect_slot_gold, sprMonster, lblreward_01, lblreward_02, rewardObj,
         lblJackpot);
}

void UIGameBonusInfo::Init() {
  // Each list needs at least kSlots entries, as at() throws on a shorter one.
  for (int i = 0; i < kSlots; ++i) {
    Show(slots_bg.at(i), false);
    Show(emptyslots_bg.at(i), true);
    Show(monster_slots.at(i), false);
    // The resting place is read from the scene, so the coins must stand where they were laid out
    // when this runs.
    dropGoldUIInitPos[i] = dropGoldUIs.at(i)->LocalPosition();
    Show(dropGoldUIs.at(i), false);
    slideIns[i] = {};
    drops[i] = {};
  }
  // The lights stand still until a grade runs them.
  slotmachin_bg->Stop();
  Show(slotHole_1, true);
  Show(slotHole_2, false);
  for (const Ref<Node>& node : {jackPotUI, handle_on, rewardObj}) Show(node, false);
  Show(sprMonster, false);
  Show(slotAnyUI, false);
  Show(slotAnyLbl, false);
  lblreward_01->SetText(TextDataManager::GetText("UI_BOSS_B_SLOT_COINS"));
  lblJackpot->SetText(TextDataManager::GetText("UI_BOSS_B_JACKPOT"));
  isInitialised = true;
}

void UIGameBonusInfo::OnDestroy() {
  for (auto* list : {&slots_bg, &emptyslots_bg, &dropGoldUIs, &effect_slots, &effect_slots_gold}) list->clear();
  monster_slots.clear();
  dropGoldUis_ani.clear();
  slotHole_1 = slotHole_2 = jackPotUI = slots = handle_off = handle_on = nullptr;
  effect_slot_bg = effect_slot_any = effect_slot_gold = rewardObj = nullptr;
  slotAnyUI = sprMonster = nullptr;
  slotAnyLbl = lblreward_01 = lblreward_02 = lblJackpot = nullptr;
  slotmachin_bg = nullptr;
}

void UIGameBonusInfo::Update() {
  if (!isInitialised) return;
  for (int i = 0; i < kSlots; ++i) {
    if (slideIns[i].running) RefreshSlideIn(i);
    if (drops[i].running) StepDrop(i);
  }
}

bool UIGameBonusInfo::IsSlotFilled(int slot) const {
  // The background alone is not enough: a slot given a new picture while filled keeps its
  // background on during the slide, and counts as unfilled until the picture lands.
  return slot >= 0 && slot < kSlots && slots_bg.at(slot)->IsActiveSelf() && !slideIns[slot].running;
}

bool UIGameBonusInfo::IsCoinFalling(int slot) const { return slot >= 0 && slot < kSlots && drops[slot].running; }

// --- Slots ---

void UIGameBonusInfo::SetSlotInfo(int slot, const std::string& monsterCode) {
  if (slot < 0 || slot >= kSlots) return;
  const Ref<Image>& picture = monster_slots.at(slot);
  Show(picture, true);
  // A code outside the six keeps the picture the slot had.
  if (const auto found = std::ranges::find(kSlotPictures, monsterCode, &SlotPicture::code);
      found != std::end(kSlotPictures)) {
    picture->SetSprite(found->sprite);
  }
  const Vec3 end = slots_bg.at(slot)->WorldPosition();
  // Replacing the whole record restarts a slide already under way. The filled background stays as
  // it was until RefreshSlideIn lands the picture.
  slideIns[slot] = {.running = true, .startTime = StageClock::Get().time, .startY = end.y + kSlideRise, .endY = end.y};
  picture->GetNode().SetWorldPosition({end.x, slideIns[slot].startY, end.z});
}

void UIGameBonusInfo::RefreshSlideIn(int slot) {
  SlideIn& slide = slideIns[slot];
  const Ref<Image>& picture = monster_slots.at(slot);
  // Clamping keeps a long frame from carrying the picture past its slot. At 0.375 of the 0.75
  // seconds the rate is 0.5, which leaves the picture half a unit above the slot.
  const float rate = std::clamp((StageClock::Get().time - slide.startTime) / kSlideSec, 0.0f, 1.0f);
  const float y = slide.startY + (slide.endY - slide.startY) * rate;
  Vec3 at = picture->GetNode().WorldPosition();
  if (y > slide.endY) {
    at.y = y;
    picture->GetNode().SetWorldPosition(at);
    return;
  }
  // Landing sets the exact height and swaps the backgrounds in the same frame, so the slot never
  // shows both or neither at the end of a slide.
  at.y = slide.endY;
  picture->GetNode().SetWorldPosition(at);
  slide.running = false;
  Show(slots_bg.at(slot), true);
  Show(emptyslots_bg.at(slot), false);
  if (IsGoldPicture(picture->SpriteName())) Show(effect_slots_gold.at(slot), true);
}

void UIGameBonusInfo::ClearSlotInfos() {
  for (int i = 0; i < kSlots; ++i) ClearSlotInfo(i);
}

void UIGameBonusInfo::ClearSlotInfo(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  // A picture still sliding in stops here: left to land, it would show the filled background, and a gold kill's glow,
  // on a slot that holds no kill until another fills it.
  slideIns[slot].running = false;
  Show(slots_bg.at(slot), false);
  Show(monster_slots.at(slot), false);
  Show(emptyslots_bg.at(slot), true);
  Show(effect_slots.at(slot), false);
  Show(effect_slots_gold.at(slot), false);
}

// --- Falling coins ---

void UIGameBonusInfo::StartDropGoldUI_Slot(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  // Each fall starts from the stored rest, since the one before left the node wherever its last
  // step put it.
  dropGoldUIMovePos[slot] = dropGoldUIInitPos[slot];
  dropGoldUIs.at(slot)->SetLocalPosition(dropGoldUIMovePos[slot]);
  const Ref<AnimatedSprite>& coin = dropGoldUis_ani.at(slot);
  coin->SetSprite(kCoinSprite);
  coin->Play(kCoinSpin);
  coin->SetClipTime(0);
  Show(dropGoldUIs.at(slot), true);
  // The end of the fall does not bring the empty background back; ClearSlotInfo does.
  Show(emptyslots_bg.at(slot), false);
  // A newer fall of a slot's coin replaces the older; its first step comes at once.
  drops[slot] = {.running = true};
  StepDrop(slot);
}

void UIGameBonusInfo::StepDrop(int slot) {
  Drop& drop = drops[slot];
  drop.speed += kDropAcceleration;
  dropGoldUIMovePos[slot].y -= drop.speed;
  dropGoldUIs.at(slot)->SetLocalPosition(dropGoldUIMovePos[slot]);
  // The step is counted before the delay is asked, so a coin started with no delay running moves
  // once and is hidden in the same call.
  if (++drop.steps < kDropSteps && IsBonusDelay()) return;
  drop.running = false;
  Show(dropGoldUIs.at(slot), false);
}

// --- The grade ---

void UIGameBonusInfo::BonusSuccess(const std::string& rewardCode) { StartTask(StartBonusSuccessProcess(rewardCode)); }

void UIGameBonusInfo::SetRewardMonsterSprite() {
  // Types outside 1 to 4, the initial 0 among them, leave the picture as it is.
  if (rewardMonsterType >= 1 && rewardMonsterType <= std::ssize(kKindPictures)) {
    sprMonster->SetSprite(kKindPictures[rewardMonsterType - 1]);
  }
}

// The grade and the row of slots take turns: showing one hides the other. The jackpot swaps in its
// own banner alone and leaves the other grade parts untouched.
void UIGameBonusInfo::ShowGrade(const std::string& rewardCode, bool shown) {
  Show(slots, !shown);
  if (rewardCode == kJackpot) return Show(jackPotUI, shown);
  Show(slotAnyUI, shown);
  Show(slotAnyLbl, shown);
  Show(rewardObj, shown);
  Show(sprMonster, shown);
  if (!shown) return;
  lblreward_01->gradientBottom = Util::HexToColor(kRewardGradient);
  lblreward_02->gradientBottom = Util::HexToColor(kRewardGradient);
  const auto look = std::ranges::find(kGradeLooks, rewardCode, &GradeLook::code);
  // An unlisted code still shows the banner parts, with the pictures and texts they last had.
  if (look == std::end(kGradeLooks)) return;
  (look->isGold ? effect_slot_gold : effect_slot_any)->SetActive(true);
  slotAnyLbl->SetText(look->count);
  slotAnyUI->SetSprite(look->banner);
  slotAnyLbl->gradientBottom = Util::HexToColor(look->countGradient);
  if (look->isGold) {
    sprMonster->SetSprite(kGoldKindPicture);
  } else {
    SetRewardMonsterSprite();
  }
  lblreward_01->outlineColor = Util::HexToColor(look->captionOutline);
  lblreward_02->SetText(look->coins);
}

void UIGameBonusInfo::ResetGrade() {
  for (const Ref<Node>& node : {effect_slot_bg, effect_slot_any, effect_slot_gold}) Show(node, false);
  Show(slotAnyLbl, false);
  Show(slotAnyUI, false);
  // Only slides and slot pictures are reset here. Coins need no stop of their own, because the
  // delay's end that leads here also ends a fall at its next step.
  ClearSlotInfos();
  slotmachin_bg->Stop();
  slotmachin_bg->SetSprite(kMachineIdle);
  Show(handle_on, false);
  Show(handle_off, true);
  Show(slots, true);
  Show(jackPotUI, false);
  Show(slotHole_1, true);
  Show(slotHole_2, false);
}

// The code is taken by value so that the task owns its copy: a reference could outlive the
// caller's string across the waits.
Task UIGameBonusInfo::StartBonusSuccessProcess(std::string rewardCode) {
  // The lever is pulled and the lights run.
  Show(slotHole_1, false);
  Show(slotHole_2, true);
  Show(handle_on, true);
  Show(handle_off, false);
  slotmachin_bg->Play(kMachineLights);
  Show(effect_slot_bg, true);
  co_await Seconds(kBlinkSec);
  // Five showings with four gaps between them, after the opening half second, make five seconds in
  // all: 0.5 + 5 x 0.5 + 4 x 0.5.
  for (int blink = 1; blink <= kBlinks; ++blink) {
    ShowGrade(rewardCode, true);
    co_await Seconds(kBlinkSec);
    ShowGrade(rewardCode, false);
    if (blink < kBlinks) co_await Seconds(kBlinkSec);
  }
  // After the last blink the slots are in view again, and they stay filled for as long as the
  // reward is still being paid.
  co_await Until([] { return !IsBonusDelay(); });
  ResetGrade();
}

}  // namespace tambrel
