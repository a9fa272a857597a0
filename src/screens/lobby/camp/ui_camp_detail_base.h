#pragma once

#include <memory>
#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace tambrel {

struct ObjectBaseData;

// A page of the camp's detail pane. The pane slides its pages sideways as the player turns from one to the next.
class UICampDetailBase : public Component {
  COMPONENT(UICampDetailBase, Component);

 public:
  using OnCompleteMove = Callback<>;

  // Fills the page for the object at the front of the carousel, each time the pane shows the page or the object
  // changes. `selectedCostume` is what the shown team wears of the object's kind; only the costume page reads it.
  virtual void RefreshPage(const std::shared_ptr<ObjectBaseData>& data, const std::string& selectedCostume) = 0;

  // Moves the page along x from `startX` to `destX` over a quarter of a second, easing out; a slide already under way
  // gives way to the new one.
  void Move(float startX, float destX, OnCompleteMove onCompleteMove = {});

 private:
  Task MoveProcess();

  float totalSec = 0;
  float startTimeMove = 0;
  float endTimeMove = 0;
  float startX = 0;
  float destX = 0;
  OnCompleteMove onCompleteMove;
  TaskSlot moving{this};
};

}  // namespace tambrel
