/*
 * Discloses the contents and odds of a box in card, costume and equipment tabs, under a header
 * with its picture and currencies. The Open overloads differ in how they form the table code;
 * OpenRow finds the row, resets the popup and copies the row into boxInfoData, and ShowFirst then
 * draws everything from that copy. Lists are filled on demand: RefreshState starts FillSection for
 * sections of the chosen tab whose isUpdated flag is unset, and LinesOf supplies their text. The
 * flags last for one opening, while the row widgets are kept and reused by the next.
 */
#include "screens/shop/ui_popup_probability_info.h"

#include <utility>

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/box_rows.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/prob_info_data.h"
#include "core/web/state/select_box_event_data.h"
#include "engine/base/log.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/table.h"
#include "engine/widgets/texture_image.h"
#include "ui/box/ui_box_animation.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

// Kind codes that can arrive in place of a display name. UIContentProbabilityInfo::RefreshData
// looks for an exact match and shows other names as they are.
constexpr std::pair<std::string_view, std::string_view> kKindTexts[] = {
    {"CHARCARD", "POPUP_PROBINFO_RANDOM_CHARACTER_CARD"},
    {"RIDECARD", "POPUP_PROBINFO_RANDOM_RIDE_CARD"},
    {"PETCARD", "POPUP_PROBINFO_RANDOM_PET_CARD"},
    {"CAPSULECARD", "POPUP_PROBINFO_RANDOM_CAPSULE_CARD"},
    {"CHARACC", "POPUP_PROBINFO_RANDOM_CHARACTER_EQUIPMENT"},
    {"RIDEACC", "POPUP_PROBINFO_RANDOM_RIDE_EQUIPMENT"},
    {"PETACC", "POPUP_PROBINFO_RANDOM_PET_EQUIPMENT"},
    {"CAPSULEACC", "POPUP_PROBINFO_RANDOM_CAPSULE_EQUIPMENT"},
};

using BOX_COLOR = UIPopupProbabilityInfo::BOX_COLOR;

// How the header shows a shop box. The name is a text key, or a family of keys by the code.
struct ShopBox {
  std::string_view code;
  // A "{0}" takes the code, so CARDPACK reads UI_SHOP_CARD_PRODUCT_TITLE_CARDPACK. The select
  // boxes differ: their text itself takes the name of the chosen object.
  std::string_view nameKey;
  std::string_view sprite;
  Vec2 size;
  BOX_COLOR background;
};

constexpr Vec2 kSquare{190, 190};
// Codes are matched whole. Those of the select boxes end in the card count because Open joins the
// two, for instance SELECTBOX and 500 into SELECTBOX500, so a new count needs a row of its own
// here.
constexpr ShopBox kShopBoxes[] = {
    {"CARDPACK", "UI_SHOP_CARD_PRODUCT_TITLE_{0}", "Icon_Shop_Cardpack_01", kSquare, BOX_COLOR::NAVY},
    {"RUBYBOX", "UI_SHOP_CARD_PRODUCT_TITLE_{0}", "Icon_Shop_Box_01", kSquare, BOX_COLOR::BLUE},
    {"RUBYBOX3000", "UI_SHOP_CARD_PRODUCT_TITLE_{0}", "Icon_Shop_Box_03", kSquare, BOX_COLOR::PURPLE},
    {"EQUIPMENT5", "UI_SHOP_CARD_PRODUCT_TITLE_{0}", "Icon_Shop_Equipment_Box_01", kSquare, BOX_COLOR::PURPLE},
    {"COSTUMEBOX", "UI_SHOP_COSTUME_BOX_TITLE", "Icon_Shop_CostumeBox_01", {190, 150}, BOX_COLOR::PURPLE},
    {"SPECIALBOX", "UI_SHOP_TAB_SPECIAL_BOX", "Icon_Shop_CostumeBox_01", {190, 150}, BOX_COLOR::PURPLE},
    {"SELECTBOX500", "UI_SHOP_SELECT_BOX_NAME", "Icon_Shop_Box_02", kSquare, BOX_COLOR::BLUE},
    {"SELECTBOX1000", "UI_SHOP_SELECT_BOX_NAME", "Icon_Shop_Box_02", kSquare, BOX_COLOR::BLUE},
    {"SELECTBOX1500", "UI_SHOP_SELECT_BOX_NAME", "Icon_Shop_Box_02", kSquare, BOX_COLOR::BLUE},
    {"SELECTBOX2000", "UI_SHOP_SELECT_BOX_NAME", "Icon_Shop_Box_02", kSquare, BOX_COLOR::BLUE},
    {"CHALLENGEBOX100", "POPUP_OPEN_BOX_CHALLENGE_BOX_NAME", "Icon_Shop_ChallengeBox", {150, 190}, BOX_COLOR::PURPLE},
};

// Where the tabs stand, and how wide each one's touch area and backgrounds are.
struct TabLayout {
  // LayOutTabs fills most layouts by position, so the order of these fields matters: three flags,
  // three x positions, then the shared width.
  bool card, costume, equipment;
  float cardX, costumeX, equipmentX;
  float width;
};

// "Runner - Rilla Card", for the lines that name an object's cards.
std::string ObjectLineName(const std::string& id) {
  static constexpr std::string_view kTypeKeys[] = {"TEXT_OBJECT_TYPE_C", "TEXT_OBJECT_TYPE_R", "TEXT_OBJECT_TYPE_P",
                                                   "TEXT_OBJECT_TYPE_K"};
  for (const std::string_view key : kTypeKeys) {
    // The last letter of the key doubles as the first letter of the ids it covers: an id starting
    // with R takes TEXT_OBJECT_TYPE_R. An id that starts with none of the four letters gives an
    // empty name.
    if (!id.starts_with(key.back())) continue;
    // Japanese sets the object's name and the word for card together without a space.
    const std::string_view pattern = TextDataManager::IsJapanese() ? "{0} - {1}{2}" : "{0} - {1} {2}";
    return Format(pattern, TextDataManager::GetText(key), UIUtil::GetObjectNameText(id),
                  TextDataManager::GetText("POPUP_MISSION_CARD"));
  }
  return {};
}

std::string Percent(float value) { return Format("{0:f2} %", value); }

// A name of a family of texts by a code or a league, which may have none for a code that the texts do not know.
std::string NameOf(const std::string& key) {
  if (TextDataManager::HasText(key)) return TextDataManager::GetText(key);
  Log::Warning("No name {} for a box", key);
  return {};
}

// Rounded to two decimals, and written without trailing zeros.
float RoundToHundredths(float value) { return static_cast<float>(MathDatas::RoundToInt(value * 100)) / 100; }

}  // namespace

DEFINE_COMPONENT(UIContentProbabilityInfo) { FIELDS(lblProbabilityInfoName, lblProbabilityInfoValue); }

void UIContentProbabilityInfo::RefreshData(const std::string& name, const std::string& value) {
  std::string shown = name;
  for (const auto& [kind, key] : kKindTexts) {
    // The comparison uses the incoming name, not the text being built, so a translated text cannot
    // be matched again as a code.
    if (name == kind) shown = TextDataManager::GetText(key);
  }
  lblProbabilityInfoName->SetText(std::move(shown));
  lblProbabilityInfoValue->SetText(value);
}

DEFINE_COMPONENT(UIPopupProbabilityInfo) {
  FIELDS(uiScrollView, uiTableDatas, tgCard, tgCostume, tgEquipment, sprOnCardBackground, sprOnCostumeBackground,
         sprOnEquipmentBackground, sprOffCardBackground, sprOffCostumeBackground, sprOffEquipmentBackground, colCard,
         colCostume, colEquipment, sprConfirmedCardTexture, uiBoxAnimation);
  FIELDS(objFixedCard, objConfirmedCard, objObjectCard, objCostumeCard, objEquipment, objEquipmentProbability,
         objDetailedProbability, uiFixedCardGrid, uiConfirmedCardGrid, uiObjectCardGrid, uiCostumeCardGrid,
         uiEquipmentGrid, uiEquipmentProbabilityGrid, uiDetailedProbabilityGrid, uiIContentProbabilityInfoSrc);
  FIELDS(lblTitle, lblFixedCard, lblConfirmedCard, lblObjectCard, lblCostumeCard, lblEquipment, lblEquipmentProbability,
         lblDetailedProbability, uiObjectGrid, sprNormalBox, sprEventBox, sprBossBox, sprBoxBackgrounds);
  FIELDS(objRandomCard, objCard, objRandomCostume, objCostume, objRuby, objCrystal, objGold, objEquipmentValue,
         lblRandomCard, lblCard, lblRandomCostume, lblCostume, lblRuby, lblCrystal, lblGold, lblEquipmentValue);
}

// Gathers the widgets and state of one section so that the rest of the code can loop over
// sections. The rows and isUpdated must refer to the members themselves, because Init, OnDestroy
// and FillSection change them through the returned value.
UIPopupProbabilityInfo::SectionParts UIPopupProbabilityInfo::Parts(Section section) {
  switch (section) {
    case kFixedCard: return {objFixedCard, uiFixedCardGrid, lblFixedCard, fixedCardList, isUpdateFixedCard};
    case kObjectCard: return {objObjectCard, uiObjectCardGrid, lblObjectCard, objectCardList, isUpdateObjectCard};
    case kDetailed:
      return {objDetailedProbability, uiDetailedProbabilityGrid, lblDetailedProbability, detailedProbabilityList,
              isUpdateDetailedProbability};
    case kConfirmedCard:
      return {objConfirmedCard, uiConfirmedCardGrid, lblConfirmedCard, confirmedCardList, isUpdateConfirmedCard};
    case kCostumeCard: return {objCostumeCard, uiCostumeCardGrid, lblCostumeCard, costumeCardList, isUpdateCostumeCard};
    case kEquipment: return {objEquipment, uiEquipmentGrid, lblEquipment, equipmentList, isUpdateEquipment};
    // Leaves the switch for the return below it, which gives the function a result on every path.
    case kEquipmentProb: break;
  }
  return {objEquipmentProbability, uiEquipmentProbabilityGrid, lblEquipmentProbability, equipmentProbabilityList,
          isUpdateEquipmentProbability};
}

void UIPopupProbabilityInfo::OnStart() {
  Base::OnStart();
  tgCard->SetDelegateOnClick({this, &UIPopupProbabilityInfo::OnClickCard});
  tgCostume->SetDelegateOnClick({this, &UIPopupProbabilityInfo::OnClickCostume});
  tgEquipment->SetDelegateOnClick({this, &UIPopupProbabilityInfo::OnClickEquipment});
  // Tabs keep their size when pressed.
  for (const Ref<UICustomToggle>& tab : {tgCard, tgCostume, tgEquipment}) tab->SetButtonPressedScale(0);
}

void UIPopupProbabilityInfo::OnDestroy() {
  for (int section = 0; section < kSectionCount; ++section) Parts(static_cast<Section>(section)).rows.clear();
  Base::OnDestroy();
}

bool UIPopupProbabilityInfo::OpenRow(const std::string& boxCode) {
  // Looked up before anything else changes, so an unknown code leaves the popup as it was and the
  // caller stops on false.
  const BoxInfoData* row = Tables().GetBoxInfoData(boxCode);
  if (!row) {
    Log::Warning("No odds to disclose for the box {}", boxCode);
    return false;
  }
  Base::Open();
  // Clears objectId, objectCount and bossLevel, so callers must set theirs after OpenRow has
  // returned and before ShowFirst reads them.
  Init();
  boxInfoData = *row;
  return true;
}

void UIPopupProbabilityInfo::Open(const std::string& boxId) {
  if (!OpenRow(boxId)) return;
  // A box with equipment but no cards opens on the equipment tab, since the card tab would have
  // nothing of its own to show.
  const bool isEquipmentOnly = boxInfoData.IsEquipmentProb() && boxInfoData.GetObjectCardCount() == 0;
  ShowFirst(isEquipmentOnly ? State::Equipment : State::Card);
}

void UIPopupProbabilityInfo::Open(const std::string& boxId, const SelectBoxEventData& selectBoxEventData) {
  const std::string code = Format("{0}{1}", boxId, selectBoxEventData.cardCount);
  // The costume and its chance travel as one string, "id#chance", with the chance scaled by 0.01:
  // a costumeChance of 150 is written as 1.5. This comes before OpenRow because that copies the
  // row, and odds added later would miss the copy.
  AddBoxCostumeProb(code, Format("{0}#{1}", selectBoxEventData.costumeID, selectBoxEventData.costumeChance * 0.01f));
  if (!OpenRow(code)) return;
  objectId = selectBoxEventData.objectID;
  objectCount = selectBoxEventData.cardCount;
  ShowFirst(State::Card);
}

void UIPopupProbabilityInfo::Open(const std::string& /*boxId*/, int level) {
  // Boss boxes are found by level alone, so level 3 reads the row LV3 and the box id plays no
  // part. The level is kept for the picture and the name in RefreshObject.
  if (!OpenRow(Format("LV{0}", level))) return;
  bossLevel = level;
  ShowFirst(State::Card);
}

void UIPopupProbabilityInfo::Init() {
  // Marks the lists as stale but keeps their row widgets, which FillSection overwrites with the
  // new box's lines.
  for (int section = 0; section < kSectionCount; ++section) Parts(static_cast<Section>(section)).isUpdated = false;
  objectId.clear();
  objectCount = 0;
  bossLevel = 0;
}

void UIPopupProbabilityInfo::ShowFirst(State first) {
  RefreshText();
  RefreshState(first);
  RefreshObject();
}

// Redraws the box already open. The isUpdated flags are left alone, so lists that are complete are
// not filled again.
void UIPopupProbabilityInfo::RefreshData(State shown) { ShowFirst(shown); }

void UIPopupProbabilityInfo::Close() { Base::Close(); }

void UIPopupProbabilityInfo::RefreshText() {
  // Indexed by the value of Section, so the order must follow that enum.
  static constexpr std::string_view kCaptions[kSectionCount] = {
      "POPUP_PROBINFO_FIXEDCARD",     "POPUP_PROBINFO_OBJECT_PROB",  "POPUP_PROBINFO_DETAILED_PROB",
      "POPUP_PROBINFO_CONFIRMEDCARD", "POPUP_PROBINFO_COSTUME_PROB", "POPUP_PROBINFO_EQUIPMENT_PROB",
      "POPUP_PROBINFO_DETAILED_PROB"};
  for (int section = 0; section < kSectionCount; ++section) {
    Parts(static_cast<Section>(section)).caption->SetText(TextDataManager::GetText(kCaptions[section]));
  }
  tgCard->SetBtnText(TextDataManager::GetText("POPUP_PROBINFO_CARD"));
  tgCostume->SetBtnText(TextDataManager::GetText("POPUP_PROBINFO_COSTUME"));
  tgEquipment->SetBtnText(TextDataManager::GetText("POPUP_PROBINFO_EQUIPMENT"));
}

void UIPopupProbabilityInfo::OnClickTab(State tab) {
  // Choosing the current tab again would otherwise scroll its list back to the top.
  if (tab != state) RefreshState(tab);
}

void UIPopupProbabilityInfo::ShowSection(Section section, bool isShown) { Parts(section).holder->SetActive(isShown); }

void UIPopupProbabilityInfo::FillUnlessDone(Section section) {
  // The flag is set at the very end of FillSection, so a section that is still being filled counts
  // as not done.
  if (!Parts(section).isUpdated) StartTask(FillSection(section));
}

void UIPopupProbabilityInfo::RefreshState(State shown) {
  state = shown;
  tgCard->SetToggle(state == State::Card);
  tgCostume->SetToggle(state == State::Costume);
  tgEquipment->SetToggle(state == State::Equipment);
  // Everything is hidden first, and the chosen tab then turns on what it needs; no section has to
  // know which tab was shown before.
  for (int section = 0; section < kSectionCount; ++section) ShowSection(static_cast<Section>(section), false);

  switch (state) {
    case State::Card: {
      ShowSection(kObjectCard, true);
      ShowSection(kDetailed, true);
      // Fixed cards come from two sources: the object chosen for a select box, or the cardProb of
      // the row. With neither, the section stays hidden and is not filled.
      const bool hasFixedCards = !objectId.empty() || !boxInfoData.cardProb.empty();
      ShowSection(kFixedCard, hasFixedCards);
      if (hasFixedCards) FillUnlessDone(kFixedCard);
      FillUnlessDone(kObjectCard);
      FillUnlessDone(kDetailed);
      // A section that was filled earlier starts no task, so its grid is laid out here now that it
      // is visible again.
      uiObjectCardGrid->Reposition();
      uiDetailedProbabilityGrid->Reposition();
      break;
    }
    case State::Costume:
      // The two costume sections depend on different columns: the random ones on costumeslot1, the
      // confirmed ones on costumeProb. A box can therefore show one, both or neither.
      ShowSection(kCostumeCard, boxInfoData.costumeslot1 > 0);
      ShowSection(kConfirmedCard, !boxInfoData.costumeProb.empty());
      if (!boxInfoData.costumeProb.empty()) FillUnlessDone(kConfirmedCard);
      FillUnlessDone(kCostumeCard);
      break;
    case State::Equipment:
      ShowSection(kEquipment, true);
      ShowSection(kEquipmentProb, true);
      FillUnlessDone(kEquipment);
      FillUnlessDone(kEquipmentProb);
      uiEquipmentGrid->Reposition();
      uiEquipmentProbabilityGrid->Reposition();
      break;
  }
  RefreshToggleTextColor();
  // Runs after all sections have been shown or hidden, so that the table stacks the visible ones,
  // and the scroll view then returns to the top of the new arrangement.
  uiTableDatas->Reposition();
  uiScrollView->ResetPosition();
}

void UIPopupProbabilityInfo::RefreshToggleTextColor() {
  for (const auto& [tab, tabState] : {std::pair(tgCard, State::Card), std::pair(tgCostume, State::Costume),
                                      std::pair(tgEquipment, State::Equipment)}) {
    tab->btnText->color = Util::HexToColor(tabState == state ? "50C3D8" : "EBF3F7");
  }
}

// Turns one section's odds into name and value pairs without touching any widget. Numeric odds go
// through percentLines, which resolves ids to names and writes two decimals; writtenLines keeps
// the name and figure it is given, and a kind code among those names is translated later by the
// row.
std::vector<UIPopupProbabilityInfo::Line> UIPopupProbabilityInfo::LinesOf(Section section) const {
  std::vector<Line> lines;
  const auto percentLines = [&lines](const std::vector<ProbInfoData>& data, auto nameOf) {
    for (const ProbInfoData& line : data) lines.push_back({nameOf(line.objectName), Percent(line.objectValue)});
  };
  const auto writtenLines = [&lines](const std::vector<BoxOdds::WrittenLine>& data, std::string_view pattern) {
    for (const auto& [name, figure] : data) lines.push_back({name, Format(pattern, figure)});
  };
  const auto costumeName = [](const std::string& id) { return UIUtil::GetCostumeNameText(id); };
  switch (section) {
    case kFixedCard: {
      // The choice is passed in the same "id#count" form as costume odds, such as "C01#500" for
      // 500 cards of an object C01, or as an empty string when none was chosen.
      const std::string chosen = objectId.empty() ? std::string() : Format("{0}#{1}", objectId, objectCount);
      for (const auto& [id, count] : BoxOdds::FixedCards(boxInfoData, chosen)) {
        lines.push_back({ObjectLineName(id), Format("x{0}", count)});
      }
      break;
    }
    case kObjectCard: writtenLines(BoxOdds::CardKinds(), "{0} %"); break;
    case kDetailed: percentLines(BoxOdds::Cards(), ObjectLineName); break;
    case kConfirmedCard: percentLines(BoxOdds::ConfirmedCostumes(boxInfoData), costumeName); break;
    case kCostumeCard: percentLines(BoxOdds::Costumes(), costumeName); break;
    case kEquipment: writtenLines(BoxOdds::EquipmentKinds(), "{0} %"); break;
    case kEquipmentProb:
      // One equipment id yields both halves of the line: the object it belongs to and the piece
      // itself.
      percentLines(BoxOdds::Equipment(), [](const std::string& id) {
        return Format("{0} - {1}", UIUtil::GetObjectNameText(id), UIUtil::GetEquipmentNameText(id));
      });
      break;
  }
  return lines;
}

// Spread over four frames, as the lists can be long.
Task UIPopupProbabilityInfo::FillSection(Section section) {
  // Read once before the first wait, so the steps below agree on the number of lines and their
  // text.
  const std::vector<Line> lines = LinesOf(section);
  {
    // Parts is asked again after each wait, so that nothing it refers to is held while the task is
    // suspended.
    SectionParts parts = Parts(section);
    // The pool grows but does not shrink. With 8 rows present and 12 lines to show, 4 copies are
    // made; with 12 rows and 8 lines, none.
    while (parts.rows.size() < lines.size()) {
      const Ref<Node> copy = uiIContentProbabilityInfoSrc->GetNode().Clone(Ref<Node>(parts.grid->GetNode()), true);
      copy->SetLocalPosition(Vec3(0));
      copy->SetLocalScale(Vec3(1));
      copy->SetName("row");
      parts.rows.push_back(copy->GetComponent<UIContentProbabilityInfo>());
    }
  }
  co_await NextFrame();
  {
    SectionParts parts = Parts(section);
    for (size_t i = 0; i < parts.rows.size(); ++i) {
      // Rows past the last line are left over from a longer list, so they are switched off rather
      // than destroyed: with 12 rows and 8 lines, indices 8 to 11 are hidden.
      parts.rows[i]->SetActive(i < lines.size());
      if (i < lines.size()) parts.rows[i]->RefreshData(lines[i].name, lines[i].value);
    }
  }
  co_await NextFrame();
  // The grid is arranged once its rows have their text and visibility, and the table a frame
  // later, since its stacking depends on how tall the grid has become.
  Parts(section).grid->Reposition();
  co_await NextFrame();
  uiTableDatas->Reposition();
  if (section != kFixedCard) uiScrollView->ResetPosition();
  Parts(section).isUpdated = true;
}

void UIPopupProbabilityInfo::RefreshObject() {
  // The previous box may have been of another type, so all pictures and backgrounds are switched
  // off before one branch turns its own on.
  for (const Ref<Image>& picture : {sprNormalBox, sprEventBox, sprBossBox}) picture->SetActive(false);
  uiBoxAnimation->SetActive(false);
  for (const Ref<Image>& background : sprBoxBackgrounds) background->SetActive(false);
  // Some shop boxes set a different size, such as 190 by 150, which would otherwise carry over to
  // the next box.
  sprNormalBox->SetSize(kSquare);
  // Taken before any box sets its own: a box that the table does not list shows the template's.
  if (!templateBoxSprite) templateBoxSprite = sprNormalBox->SpriteName();

  const auto showBackground = [this](BOX_COLOR color) {
    const size_t index = static_cast<size_t>(color);
    // A colour beyond the backgrounds set in the template shows none.
    if (index < sprBoxBackgrounds.size()) sprBoxBackgrounds[index]->SetActive(true);
  };
  std::string boxName;
  const std::string& type = boxInfoData.boxType;
  const std::string& code = boxInfoData.boxCode;
  if (type == "EVENT") {
    sprEventBox->SetActive(true);
    sprEventBox->SetSprite(MissionEventData::GetRewardBoxSpriteName(code));
    showBackground(BOX_COLOR::YELLOW);
    boxName = NameOf(Format("POPUP_EVENT_MISSION_REWARD_BOX_NAME_{0}", code));
  } else if (type == "CHAMPIONSHIP") {
    uiBoxAnimation->SetActive(true);
    uiBoxAnimation->Init(BoxType::Championship);
    uiBoxAnimation->SetSortingOrder(5);
    showBackground(BOX_COLOR::NAVY);
    boxName = NameOf(Format("POPUP_OPEN_BOX_CHAMPIONSHIP_BOX_NAME_{0}", GameData::Get().championshipLeague));
  } else if (type == "BOSS") {
    sprBossBox->SetActive(true);
    sprBossBox->SetSprite(Format("Icon_Boss_Box_{0}", bossLevel));
    showBackground(BOX_COLOR::BLUE);
    boxName = TextDataManager::GetText("UI_BOSS_REWARD_BOX_NAME", bossLevel);
  } else {
    sprNormalBox->SetActive(true);
    // Undoes the sprite of an earlier box; a listed code replaces it in the loop, and an unlisted
    // one keeps it.
    sprNormalBox->SetSprite(*templateBoxSprite);
    for (const ShopBox& box : kShopBoxes) {
      if (box.code != code) continue;
      sprNormalBox->SetSprite(box.sprite);
      sprNormalBox->SetSize(box.size);
      showBackground(box.background);
      // The select boxes pass the object's name as the text's argument. The others put the code
      // into the key, which leaves a key without "{0}" unchanged.
      boxName = box.code.starts_with("SELECTBOX")
                    ? TextDataManager::GetText(box.nameKey, UIUtil::GetObjectNameText(objectId))
                    : TextDataManager::GetText(Format(box.nameKey, code));
    }
  }
  lblTitle->SetText(Format("{0} {1}", boxName, TextDataManager::GetText("POPUP_PROBINFO_DETAILED_INFO")));

  const int cards = boxInfoData.GetObjectCardCount();
  objRandomCard->SetActive(cards >= 1);
  if (cards >= 1) lblRandomCard->SetText(Format("x{0}", cards));
  objCard->SetActive(!objectId.empty());
  if (!objectId.empty()) {
    lblCard->SetText(Format("x{0}", objectCount));
    sprConfirmedCardTexture->texture = ResourceManager::GetFaceImage(objectId + "_C1");
  }
  // Must follow the card count above, because it hides objRandomCard again when the box has no
  // card tab.
  LayOutTabs();
  objCostume->SetActive(false);

  const std::pair<Ref<Node>, std::pair<Ref<Label>, int>> currencies[] = {
      {objRuby, {lblRuby, boxInfoData.ruby}},
      {objCrystal, {lblCrystal, boxInfoData.crystal}},
      {objGold, {lblGold, boxInfoData.gold}},
  };
  for (const auto& [item, labelAndValue] : currencies) {
    const auto& [label, nominal] = labelAndValue;
    item->SetActive(nominal >= 1);
    const float value = static_cast<float>(nominal);
    // The row holds a nominal amount, and the player is shown 30 percent to either side of it: 100
    // rubies read as 70 ~ 130. Amounts below 1 hide the item instead.
    if (nominal >= 1) label->SetText(Format("{0} ~ {1}", value - value * 0.3f, value + value * 0.3f));
  }
  // Comes last, after all items have been switched on or off, so that the grid arranges the ones
  // that remain.
  uiObjectGrid->Reposition();
}

void UIPopupProbabilityInfo::LayOutTabs() {
  const float costume = boxInfoData.GetCostumeProb();
  const bool hasEquipment = boxInfoData.IsEquipmentProb();
  const bool hasCards = boxInfoData.GetObjectCardCount() > 0;
  // The default is a lone card tab. The cases below run from the fullest to the barest and the
  // first match wins, so their order matters: costumes with equipment must be tested before either
  // of them alone.
  TabLayout layout{.card = true, .costume = false, .equipment = false, .cardX = -80, .width = 644};
  if (costume > 0 && hasEquipment) {
    // By x the order is card at -296, equipment at -80 and costume at 137. Their spacing of 216 to
    // 217 against a width of 213 leaves a narrow gap.
    layout = {true, true, true, -296, 137, -80, 213};
  } else if (hasEquipment && hasCards) {
    // Two tabs of 320 at -242 and 82 stand 324 apart, and cover the same span as a lone tab of 644
    // at -80: from -402 to 242 when measured from their centres. The zero belongs to the hidden
    // tab and is not used.
    layout = {true, false, true, -242, 0, 82, 320};
  } else if (costume > 0) {
    layout = {true, true, false, -242, 82, 0, 320};
  } else if (hasEquipment) {
    layout = {false, false, true, 0, 0, -80, 644};
  }

  objRandomCostume->SetActive(layout.costume);
  if (layout.costume) lblRandomCostume->SetText(Format("{0} %", RoundToHundredths(costume)));
  objEquipmentValue->SetActive(layout.equipment);
  if (layout.equipment) lblEquipmentValue->SetText(boxInfoData.GetEquipmentCountString());
  // In the equipment-only layout the card item goes together with its tab.
  if (!layout.card) objRandomCard->SetActive(false);

  const std::tuple<Ref<UICustomToggle>, Ref<BoxCollider>, Ref<Image>, Ref<Image>, bool, float> tabs[] = {
      {tgCard, colCard, sprOnCardBackground, sprOffCardBackground, layout.card, layout.cardX},
      {tgCostume, colCostume, sprOnCostumeBackground, sprOffCostumeBackground, layout.costume, layout.costumeX},
      {tgEquipment, colEquipment, sprOnEquipmentBackground, sprOffEquipmentBackground, layout.equipment,
       layout.equipmentX},
  };
  // Beside others every tab's touch area takes the width; alone, a tab is always the selected one.
  const bool isAlone = layout.card + layout.costume + layout.equipment == 1;
  for (const auto& [tab, collider, on, off, isShown, x] : tabs) {
    tab->SetActive(isShown);
    if (!isAlone || isShown) collider->SetSize(Vec2(layout.width, 44));
    // A hidden tab keeps its old position and backgrounds, and gets them set when a later box
    // shows it.
    if (!isShown) continue;
    tab->GetNode().SetLocalPosition(Vec3(x, 0, 0));
    on->SetWidth(layout.width);
    if (!isAlone) off->SetWidth(layout.width);
  }
}

}  // namespace tambrel
