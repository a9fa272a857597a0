#include "ui/widgets/ui_recycle_scroll.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/fault.h"
#include "engine/base/format.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace tambrel {
namespace {

// As Guarded does, but the row's number is written out only when it fails, so that a frame of scrolling makes nothing
// on the heap.
template <class Action>
void GuardedRow(int row, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ReportFault(Format("the list's row {0}: {1}", row, error.what()));
  }
}

}  // namespace

DEFINE_COMPONENT(UIRecycleScroll) {
  FIELDS(sprLastContent);
  OPTIONAL_FIELDS(sprFirstContent);
}

void UIRecycleScroll::CheckContent() {
  if (!GetComponent<ScrollView>()) throw std::invalid_argument("a recycling list needs a scroll view on its node");
}

void UIRecycleScroll::Init(int count, Callback<int, int> onRefresh) {
  dataCount = count;
  onRefreshContent = std::move(onRefresh);
  uiContents = GetContentsFromChild();
  Reposition();
}

void UIRecycleScroll::Reposition() {
  contentSizeY = GetColliderSizeY();
  nowTopDataIndex = 0;
  for (int i = 0; i < std::ssize(uiContents); ++i) {
    Node& row = uiContents[i]->GetNode();
    row.SetLocalPosition(0, RowY(i));
    row.SetName(Format("UIContent: {0}", i));
    row.SetActive(i < dataCount);
    if (i < dataCount) onRefreshContent(i, i);
  }
  PlaceMarkers();
  GetComponent<ScrollView>()->ResetPosition();
  recycling.Restart(Recycle());
}

void UIRecycleScroll::RefreshClippingSize(float width, float height) { GetPanel().SetClipRegion({}, {width, height}); }

std::vector<Ref<UIContentBase>> UIRecycleScroll::GetContentsFromChild() const {
  std::vector<Ref<UIContentBase>> rows;
  for (const Ref<Node>& child : GetNode().Children()) {
    if (const auto row = child->GetComponent<UIContentBase>()) rows.push_back(row);
  }
  return rows;
}

float UIRecycleScroll::GetColliderSizeY() const {
  const Ref<BoxCollider> collider = uiContents.empty() ? nullptr : uiContents[0]->GetComponent<BoxCollider>();
  return collider ? collider->Size().y : 0;
}

Panel& UIRecycleScroll::GetPanel() const { return *GetComponent<Panel>(); }

void UIRecycleScroll::PlaceMarkers() {
  if (!sprFirstContent) {
    const Ref<Node> first = sprLastContent->GetNode().Clone(GetNode());
    first->SetName("sprFirst");
    first->ResetLocalPose();
    sprFirstContent = first->GetComponent<Widget>();
  }
  const Vec2 clipSize = GetPanel().size;
  const Vec2 markerSize = glm::floor(Vec2(clipSize.x, contentSizeY));
  sprFirstContent->SetSize(markerSize);
  sprLastContent->SetSize(markerSize);
  // A short list is still as tall as the view.
  sprLastContent->GetNode().SetLocalPosition(0, std::min(RowY(dataCount - 1), contentSizeY - clipSize.y));
}

Task UIRecycleScroll::Recycle() {
  if (uiContents.empty()) co_return;
  for (float lastY = GetNode().LocalPosition().y;;) {
    co_await NextFrame();
    const float y = GetNode().LocalPosition().y;
    // A row that fails, or a screen that fails to fill it, must not stop the rest of the list.
    if (y < lastY) GuardedRow(RowOf(NowBottomDataIndex()), [this] { RecycleTowardsStart(); });
    if (y > lastY) GuardedRow(RowOf(nowTopDataIndex), [this] { RecycleTowardsEnd(); });
    lastY = y;
  }
}

// Every row that has passed its guide moves in the same frame. Moving one a frame left blank gaps in the view whenever
// the list went further than a row in one frame, as a fast drag or the scroll bar takes it, and kept them while the
// list then stood still.
void UIRecycleScroll::RecycleTowardsStart() {
  const auto guideBottom = [this] { return GetPanel().ClipRect().min.y - contentSizeY; };
  while (nowTopDataIndex > 0 && RowY(NowBottomDataIndex()) <= guideBottom()) MoveUp();
}

void UIRecycleScroll::RecycleTowardsEnd() {
  const auto guideTop = [this] { return GetPanel().ClipRect().max.y + contentSizeY; };
  while (NowBottomDataIndex() < dataCount - 1 && RowY(nowTopDataIndex) >= guideTop()) MoveDown();
}

void UIRecycleScroll::MoveUp() { Bind(--nowTopDataIndex); }

void UIRecycleScroll::MoveDown() {
  ++nowTopDataIndex;
  Bind(NowBottomDataIndex());
}

void UIRecycleScroll::Bind(int dataIndex) {
  const int row = RowOf(dataIndex);
  uiContents[row]->GetNode().SetLocalY(RowY(dataIndex));
  onRefreshContent(row, dataIndex);
}

}  // namespace tambrel
