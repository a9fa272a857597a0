#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class Panel;
class Widget;

// Shows a vertical list of any length with the few rows that are its node's children: one that leaves the view at one
// end is moved to the other and filled again. It stands on the node of a scroll view.
//
// Rows are as high as the first one's collider. To cover the view there must be two more of them than fit in it.
class UIRecycleScroll final : public Component {
  COMPONENT(UIRecycleScroll, Component);

 public:
  // Starts from the top. The callback is to fill the pool's row (its first argument) with an entry (its second).
  void Init(int count, Callback<int, int> onRefresh);
  // Starts from the top again, with the same rows and count.
  void Reposition();
  void RefreshClippingSize(float width, float height);

  // The pool, in the order that the callback's row numbers mean.
  std::vector<Ref<UIContentBase>> GetContentsFromChild() const;
  // That row of the pool, as the class that it is. For the callback.
  template <class Row>
  Ref<Row> GetContent(int row) const {
    return uiContents.at(row).As<Row>();
  }
  float GetColliderSizeY() const;

  void CheckContent() override;

 private:
  Panel& GetPanel() const;
  void PlaceMarkers();
  Task Recycle();
  void RecycleTowardsStart();
  void RecycleTowardsEnd();
  // Brings the lowest row to the top, or the topmost to the bottom.
  void MoveUp();
  void MoveDown();
  void Bind(int dataIndex);
  int NowBottomDataIndex() const { return nowTopDataIndex + static_cast<int>(uiContents.size()) - 1; }
  float RowY(int dataIndex) const { return -dataIndex * contentSizeY; }
  int RowOf(int dataIndex) const { return dataIndex % static_cast<int>(uiContents.size()); }

  // Blank widgets at the first and the last entry, which give the scroll view the whole list's extent.
  Ref<Widget> sprFirstContent;
  Ref<Widget> sprLastContent;

  // A ring: entry k is always shown by row k modulo the pool's size.
  std::vector<Ref<UIContentBase>> uiContents;
  int dataCount = 0;
  int nowTopDataIndex = 0;
  float contentSizeY = 0;
  Callback<int, int> onRefreshContent;
  TaskSlot recycling{this};
};

// Copies the first of a pool's rows beside it, at the list's origin, until the pool holds `count`.
template <class Row>
void GrowPool(std::vector<Ref<Row>>& pool, int count) {
  while (std::ssize(pool) < count) {
    const Node& first = pool.front()->GetNode();
    const Ref<Node> copy = first.Clone(first.Parent());
    copy->ResetLocalPose();
    pool.push_back(copy->GetComponent<Row>());
  }
}

}  // namespace tambrel
