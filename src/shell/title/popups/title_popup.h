#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class Panel;

// A popup of the title scene alone. It is on no stack: it shows for as long as its node is active.
class TitlePopup : public Component {
  COMPONENT(TitlePopup, Component);

 public:
  virtual void SetDepth(int depth);

 protected:
  // Where a heading stands above a description, and a button below it, however long the description is.
  static float HeadingY(const Label& description);
  static float ButtonY(const Label& description);

 private:
  Ref<Panel> pnlPopup;
};

}  // namespace tambrel
