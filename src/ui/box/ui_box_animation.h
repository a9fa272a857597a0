#pragma once

#include <string>
#include <string_view>

#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "ui/box/box_type.h"

namespace tambrel {

class Skeleton;
class Widget;

// Shows the reward box of a kind on a screen. Boxes have the animations "idle", "mini_open", "shake" and "open".
class UIBoxAnimation final : public Component {
  COMPONENT(UIBoxAnimation, Component);

 public:
  // The championship's box is that of the player's league.
  void Init(BoxType boxType);
  // The template "Box/<id>", loaded once; empty when there is none.
  Ref<Skeleton> GetBoxSkelAnimation(const std::string& boxId);

  // These concern the box that is shown, and ignore a skin or an animation that it lacks.
  void SetSkin(int skinNumber);
  void SetBossSkin(int level);
  void SetSortingOrder(int order);
  void StartAnimation(std::string_view name, bool isLoop, float timeScale = 1);

  Ref<Skeleton> skelAni;
  // When given, boxes are drawn just above this widget until they get a sorting order of their own.
  Ref<Widget> targetSprite;

 private:
  void SelectChampionshipBox();
  void SetSkinNamed(std::string_view name);
  void OnCompleteAnimation(std::string_view name);

  StringMap<Ref<Skeleton>> boxSkelAniDic;
  Ref<Skeleton> tmpMeshRenderer;
};

}  // namespace tambrel
