#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace tambrel {

// A page of the camp's detail pane. The pane slides its pages sideways as the player turns from one to the next.
class UICampDetailBase : public Component {
  COMPONENT(UICampDetailBase, Component);

 public:
  using OnCompleteMove = Callback<>;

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
