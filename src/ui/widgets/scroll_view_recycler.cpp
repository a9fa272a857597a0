/*
 * Hides the template row, stacks useItemNum copies downwards, and puts lastObj where a row after
 * the whole list would start. With the default numbers the copies sit from 0 down to -693, and
 * lastObj at -7700.
 */
#include "ui/widgets/scroll_view_recycler.h"

namespace tambrel {

DEFINE_COMPONENT(ScrollViewRecycler) {
  FIELDS(totalItemNum, useItemNum, height);
  OPTIONAL_FIELDS(listObj, lastObj);
}

void ScrollViewRecycler::OnStart() {
  if (listObj) {
    listObj->SetActive(false);
    for (int i = 0; i < useItemNum; ++i) {
      listItems.push_back(listObj->Clone(listObj->Parent(), true));
      listItems.back()->SetLocalPosition(0, -i * height);
    }
  }
  if (lastObj) lastObj->SetLocalPosition(0, -height * totalItemNum);
}

}  // namespace tambrel
