/*
 * Fills an object's row with its name, its total costume bonus and a strip of costume faces.
 * RefreshData on the row sets the labels at once and leaves the faces to a task, which clones as
 * many as the costumes need and refreshes each. The same row serves the popup's list and its
 * enchant menu; the popup's IsEnchantMenu decides on the face sizes, the highlight and what a
 * click does. A face finds its row through its parents, so it has to stay beneath one for the
 * strip to scroll after a click.
 */
#include "screens/lobby/camp/ui_costume_bonus_row.h"

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/camp/ui_popup_costume_bonus.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_custom_grid.h"

namespace tambrel {
namespace {

// Takes hundredths of a per cent: 13 gives "+0.13%".
std::string PercentText(float hundredths) { return Format("+{0}%", hundredths / 100); }

// The face's frame: bright for a costume that adds to the score, faded for one that does not yet.
struct FaceLook {
  const char* background;
  const char* background2;
  const char* background3;
  float alpha4;
};
constexpr FaceLook kOpenLook{"7D92FCFF", "C3CDFFFF", "7D92FCFF", 1};
constexpr FaceLook kClosedLook{"CACACA3C", "E6E6E6FF", "CACACAFF", 0.23f};

constexpr Vec3 kCurrentFaceScale{0.8f, 0.8f, 1};
constexpr Vec3 kOtherFaceScale{0.6f, 0.6f, 1};
constexpr float kStripSettleSeconds = 0.1f;

}  // namespace

float CostumeBonusOf(const ObjectBaseData& object) {
  if (!object.isOpen) return 0;
  float sum = 0;
  for (const CostumeData& costume : object.costumeDatas) {
    // Locked costumes add nothing, whatever their ability value.
    if (costume.isOpen) sum += costume.GetAbilityValue();
  }
  return sum;
}

// 0.125 times 100 is 12.5, which becomes 13 here and 12 in BonusTextHalfEven. Faces use this one
// and the row's total the other, so the two are not interchangeable.
std::string BonusTextHalfUp(float value) { return PercentText(static_cast<float>(MathDatas::RoundToInt(value * 100))); }

std::string BonusTextHalfEven(float value) { return PercentText(static_cast<float>(RoundToInt(value * 100))); }

DEFINE_COMPONENT(UIContentCostumeBonusFace) {
  FIELDS(sprBackground, sprBackground2, sprBackground3, sprLock, btnFace, uiTextureFace, lblBonus, lblLv);
  OPTIONAL_FIELDS(sprBackground4, objLv);
}

void UIContentCostumeBonusFace::OnStart() {
  btnFace->SetDelegateOnClick({this, &UIContentCostumeBonusFace::OnClickFace});
}

void UIContentCostumeBonusFace::RefreshData(const std::optional<CostumeData>& costume, int index) {
  // Stored before the null check, so that a hidden face forgets its costume and OnClickFace has
  // nothing to open.
  costumeData = costume;
  if (!costume) {
    SetActive(false);
    return;
  }
  SetActive(true);
  sprLock->SetActive(false);

  // The object's own first costume counts whenever it is unlocked; any other only while the object is owned.
  const std::shared_ptr<ObjectBaseData> owner = GameData::Get().GetObjectData(costume->id);
  if (owner || index == 0) {
    // Testing index first keeps owner from being read when it is null, which the condition above
    // allows only for index 0.
    const bool isOpen = costume->isOpen && (index == 0 || owner->isOpen);
    const FaceLook& look = isOpen ? kOpenLook : kClosedLook;
    sprBackground->color = Util::HexToColor(look.background);
    sprBackground2->color = Util::HexToColor(look.background2);
    sprBackground3->color = Util::HexToColor(look.background3);
    if (sprBackground4) sprBackground4->SetAlpha(look.alpha4);
  }

  uiTextureFace->texture = ResourceManager::GetFaceImage(costume->id);
  // The picture follows the costume's own lock alone, while the frame above also asks whether the
  // object is owned. An unlocked costume of an object not owned, past the first, thus has a
  // full-colour face in a faded frame.
  uiTextureFace->SetGrey(!costume->isOpen);
  uiTextureFace->color = Util::HexToColor(costume->isOpen ? "ffffff" : "FFFFFF80");
  const bool hasLevel = costume->isOpen && costume->level >= 1;
  // Where the template has no objLv, the label's own node is shown or hidden instead.
  lblLv->SetText(std::to_string(costume->level));
  (objLv ? objLv : Ref<Node>(lblLv->GetNode()))->SetActive(hasLevel);
  lblBonus->SetText(BonusTextHalfUp(costume->GetAbilityValue()));
}

void UIContentCostumeBonusFace::OnClickFace() {
  if (!costumeData) return;
  const Ref<UIPopupCostumeBonus> popup = UIPopupCostumeBonus::Instance();
  if (popup->IsEnchantMenu()) {
    popup->Open(costumeData->id, true, false);
    return;
  }
  // A copy, because the id is compared after Open, and a RefreshData in between would replace
  // costumeData.
  const std::string id = costumeData->id;
  popup->Open(id, true, true);
  const Ref<UIContentCostumeBonus> row = GetNode().GetComponentInParents<UIContentCostumeBonus>();
  if (!row) return;
  const std::vector<CostumeData>& costumes = row->GetCostumeDatas();
  // Only the last face of a strip with more than five costumes moves the strip to its end; with
  // five or fewer they all fit.
  if (costumes.size() > UIContentCostumeBonus::SHOWN_FACES && costumes.back().id == id) {
    popup->ControlSpringPanel(UIPopupCostumeBonus::STRIP_END);
  }
}

DEFINE_COMPONENT(UIContentCostumeBonus) {
  FIELDS(uiCostumeFaces);
  OPTIONAL_FIELDS(lblName, lblTotalBonusValue, lblLock, lblcostume, grid, scrollView);
}

void UIContentCostumeBonus::OnDestroy() { uiCostumeFaces.clear(); }

void UIContentCostumeBonus::RefreshData(std::shared_ptr<ObjectBaseData> object) {
  SetActive(true);
  objectData = std::move(object);
  // A null object empties the list too, so GetCostumeDatas does not go on returning the previous
  // object's costumes.
  costumeDatas = objectData ? objectData->GetSortedCostumeDatas() : std::vector<CostumeData>{};
  if (!objectData) return;
  if (lblName) lblName->SetText(UIUtil::GetObjectNameText(objectData->id));

  if (UIPopupCostumeBonus::Instance()->IsEnchantMenu()) stripRoutine.Restart(ResetInfoStrip());

  if (lblcostume) lblcostume->SetText(TextDataManager::GetText("POPUP_MISSION_COSTUME"));
  if (objectData->isOpen) {
    if (lblTotalBonusValue) lblTotalBonusValue->SetText(BonusTextHalfEven(CostumeBonusOf(*objectData)));
    if (lblLock) lblLock->SetText("");
  } else {
    if (lblTotalBonusValue) lblTotalBonusValue->SetText("");
    if (lblLock) lblLock->SetText(TextDataManager::GetText("POPUP_COSTUME_BONUS_LOCK"));
  }
  // Restarted rather than started, so that a pass begun for an earlier object does not run beside
  // this one.
  facesRoutine.Restart(RefreshCostumeFacesProcess());
}

// The costume page's strip scrolls only when it holds more than fits.
Task UIContentCostumeBonus::ResetInfoStrip() {
  const Ref<ScrollView> strip = UIPopupCostumeBonus::Instance()->StripScrollView();
  co_await Seconds(kStripSettleSeconds);
  if (!strip) co_return;
  // Enabled for the reset even if it will not scroll; the final state is set after a second wait,
  // from the costumes held by then.
  strip->SetEnabled(true);
  strip->ResetPosition();
  co_await Seconds(kStripSettleSeconds);
  if (strip) strip->SetEnabled(costumeDatas.size() > SHOWN_FACES);
}

Task UIContentCostumeBonus::RefreshCostumeFacesProcess() {
  if (uiCostumeFaces.empty()) co_return;
  const Node& source = uiCostumeFaces.front()->GetNode();
  // The pool of faces only grows. After an object with eight costumes, one with three reuses the
  // first three faces, and the loop below hides the other five.
  while (uiCostumeFaces.size() < costumeDatas.size()) {
    const Ref<Node> copy = source.Clone(source.Parent());
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(source.LocalScale());
    copy->SetName(Format("UIContentCostumeBonusFace: {0}", uiCostumeFaces.size()));
    uiCostumeFaces.push_back(copy->GetComponent<UIContentCostumeBonusFace>());
  }
  co_await NextFrame();

  const Ref<UIPopupCostumeBonus> popup = UIPopupCostumeBonus::Instance();
  for (size_t i = 0; i < uiCostumeFaces.size(); ++i) {
    UIContentCostumeBonusFace& face = *uiCostumeFaces[i];
    if (i >= costumeDatas.size()) {
      face.GetNode().SetLocalPosition(Vec3(0));
      face.SetActive(false);
      continue;
    }
    // Faces stand 105 units apart from the strip's origin, so the third is at 210.
    face.GetNode().SetLocalPosition(Vec3(FACE_STEP * static_cast<float>(i), 0, 0));
    face.RefreshData(costumeDatas[i], static_cast<int>(i));
    if (!popup->IsEnchantMenu()) continue;
    const bool isCurrent = costumeDatas[i].id == popup->GetCurrentCostumeId();
    face.GetNode().SetLocalScale(isCurrent ? kCurrentFaceScale : kOtherFaceScale);
    // Has to follow face.RefreshData, which sets this colour from the open or closed look and
    // would overwrite the highlight.
    if (isCurrent && costumeDatas[i].isOpen) face.sprBackground2->color = Color::White();
  }
  if (grid) grid->Reposition();
  if (scrollView) scrollView->ResetPosition();
}

}  // namespace tambrel
