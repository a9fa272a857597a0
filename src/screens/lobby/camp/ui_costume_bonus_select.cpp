/*
 * Fills a horizontal strip of costume faces and marks the selected one. The strip stores its new
 * list, stops the scroll and restarts a coroutine, which clones missing items from the first one,
 * fills them, and a frame later chooses the end the scroll rests on. Items are reused: a shorter
 * list hides the surplus instead of destroying it. A click on a face reopens the costume popup on
 * that costume, and the popup then refreshes the strip with the new selection.
 */
#include "screens/lobby/camp/ui_costume_bonus_select.h"

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/object_base_data.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/camp/ui_popup_costume_bonus.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

struct ItemLook {
  const char* background;
  float backgroundSize;
  bool isFramed;
  float pictureSize;
};
constexpr ItemLook kSelected{"2388f2", 72, true, 90};
constexpr ItemLook kOther{"e8ecf8", 60, false, 76};

}  // namespace

DEFINE_COMPONENT(UIContentCostumeBonusSelect) { FIELDS(sprBackground, sprBackground2, btnFace, uiTextureFace); }

void UIContentCostumeBonusSelect::OnStart() {
  btnFace->SetDelegateOnClick({this, &UIContentCostumeBonusSelect::OnClickFace});
}

void UIContentCostumeBonusSelect::RefreshData(const CostumeData& costume, const std::string& selectedCostumeID) {
  costumeData = costume;
  uiTextureFace->texture = ResourceManager::GetFaceImage(costume.id);
  uiTextureFace->SetGrey(!costume.isOpen);
  uiTextureFace->color = Util::HexToColor(costume.isOpen ? "ffffff" : "ffffff80");

  // Both constants are lvalues of the same type, so the reference binds to one of them and not to
  // a temporary.
  const ItemLook& look = costume.id == selectedCostumeID ? kSelected : kOther;
  sprBackground->color = Util::HexToColor(look.background);
  sprBackground->SetSize(Vec2(look.backgroundSize));
  sprBackground2->SetActive(look.isFramed);
  uiTextureFace->SetSize(Vec2(look.pictureSize));
}

void UIContentCostumeBonusSelect::OnClickFace() {
  // The item has no costume until its first RefreshData, so an earlier click does nothing.
  if (!costumeData) return;
  // The flags ask for the costume's page without the slide, since the strip already stands on that
  // page.
  UIPopupCostumeBonus::Instance()->Open(costumeData->id, true, false);
}

DEFINE_COMPONENT(UICostumeBonusSelect) { FIELDS(uiScrollView, uiContents); }

void UICostumeBonusSelect::OnDestroy() { uiContents.clear(); }

void UICostumeBonusSelect::RefreshData(const std::shared_ptr<ObjectBaseData>& object,
                                       const std::string& selectedCostumeID) {
  // A null object gives an empty list, which hides the items. The coroutine takes no arguments and
  // reads these members, so both must be set before it restarts.
  costumeDatas = object ? object->GetSortedCostumeDatas() : std::vector<CostumeData>{};
  this->selectedCostumeID = selectedCostumeID;
  uiScrollView->Stop();
  facesRoutine.Restart(RefreshCostumeFaceProceess());
}

Task UICostumeBonusSelect::RefreshCostumeFaceProceess() {
  // Without a first item there is nothing to clone from.
  if (uiContents.empty()) co_return;
  // The reference is to the node and not to the vector's element, so push_back may reallocate the
  // vector below without harming it.
  const Node& source = uiContents.front()->GetNode();
  while (uiContents.size() < costumeDatas.size()) {
    const Ref<Node> copy = source.Clone(source.Parent());
    // With three items in place the next stands at 74 * 3 = 222.
    copy->SetLocalPosition(Vec3(ITEM_STEP * static_cast<float>(uiContents.size()), 0, 0));
    copy->SetLocalScale(Vec3(1));
    copy->SetName(Format("UIContentCostumeBonusSelect: {0}", uiContents.size()));
    uiContents.push_back(copy->GetComponent<UIContentCostumeBonusSelect>());
  }
  // Stays 0 when no costume has the selected id; among equal ids the last one wins.
  selectedIndex = 0;
  for (size_t i = 0; i < uiContents.size(); ++i) {
    UIContentCostumeBonusSelect& item = *uiContents[i];
    item.SetActive(i < costumeDatas.size());
    if (i >= costumeDatas.size()) continue;
    item.RefreshData(costumeDatas[i], selectedCostumeID);
    if (costumeDatas[i].id == selectedCostumeID) selectedIndex = static_cast<int>(i);
  }
  co_await NextFrame();

  // The chosen costume stays in view: a strip opened near its end rests on its end.
  const bool isLate = static_cast<float>(selectedIndex + 1) > static_cast<float>(costumeDatas.size()) * 0.5f;
  // Of five costumes, index 1 gives 2 > 2.5, false, and rests left; index 2 gives 3 > 2.5 and
  // rests right. An empty list gives 1 > 0 and so takes the right pivot.
  uiScrollView->contentPivot = isLate ? Pivot::Right : Pivot::Left;
  uiScrollView->ResetPosition();
}

}  // namespace tambrel
