#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;

// One grade to choose in the grade popup, with what that grade may do.
class UIContentGuildGrade final : public Component {
  COMPONENT(UIContentGuildGrade, Component);

 public:
  using OnSelected = Callback<int>;

  static constexpr char GRADE_COLOR[] = "8A8A8A";
  static constexpr char AUTHORITY_COLOR[] = "B2B2B2";

  void RefreshTextDatas(int grade);
  void RefreshData(int grade, bool isSelected, bool isLast, OnSelected onSelected);

  int GetGrade() const { return grade; }
  // Whether the signed-in member may give this grade.
  bool IsSelectable() const;

  void OnStart() override;

 private:
  void OnClickSelect();

  Ref<Image> background, check, blank, line;
  Ref<Label> lblGuildGrade, lblGuildAuthority;
  Ref<UICustomButton> btnSelect;

  OnSelected onSelected;
  int grade = 0;
};

}  // namespace tambrel
