#pragma once

#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "screens/lobby/camp/ui_camp_detail_base.h"

namespace tambrel {

class BoxCollider;
class Image;
class Label;
class UICustomToggle;
class UIEffect;
struct ObjectBaseData;

// The pane beside the camp's carousel that describes the object at the front: a header and four pages behind tabs,
// or a notice for an object that is still to come. A swipe across it turns the page.
class UICampDetail final : public Component {
  COMPONENT(UICampDetail, Component);

 public:
  enum class State { COMINGSOON = 0, ABILITY = 1, EQUIPMENT = 2, COSTUME = 3, INFO = 4 };
  BOOST_DESCRIBE_NESTED_ENUM(State, COMINGSOON, ABILITY, EQUIPMENT, COSTUME, INFO)

  // `selectedCostume` is what the shown team wears of the object's kind. With `isInitialize` the page is the one that
  // `stateName` names (ABILITY when it names none); otherwise the present page stays.
  void RefreshData(bool isInitialize, std::shared_ptr<ObjectBaseData> data, std::string selectedCostume,
                   std::string_view stateName);
  void RefreshState(State page);
  void RefreshName();
  void RefreshTabs();

  State GetState() const { return state; }
  const std::shared_ptr<ObjectBaseData>& GetData() const { return objData; }
  // The card icon of the ABILITY page; empty when the template has no such page.
  Ref<Node> GetCardIcon() const;

  void OnStart() override;

 private:
  void OnClickAbility() { ChangePage(State::ABILITY); }
  void OnClickEquipment() { ChangePage(State::EQUIPMENT); }
  void OnClickCostume() { ChangePage(State::COSTUME); }
  void OnClickInfo() { ChangePage(State::INFO); }
  void OnPressDetector(bool pressed);
  void ChangePage(State page);
  void SlidePages(State from, State to);
  Ref<UICampDetailBase> GetPage(State page) const;
  void RefreshTabPlaces();
  void RefreshBadges();

  Ref<Label> lblObjecyType;
  Ref<Label> lblCostumeName;
  Ref<Node> objAwaken;
  Ref<Label> lblAwaken;
  Ref<Label> lblLevel;
  Ref<Label> lblEquipment;
  Ref<Label> lblObjectName;
  Ref<UICustomToggle> tgAbility;
  Ref<UICustomToggle> tgEquipment;
  Ref<UICustomToggle> tgCostume;
  Ref<UICustomToggle> tgInfo;
  Ref<UIEffect> uiEffectBackground;
  Ref<UIEffect> uiEffectTab;
  Ref<UIEffect> uiEffectComingSoon;
  Ref<Image> sprCostumeBadge;
  Ref<Image> sprEquipmentBadge;
  Ref<Node> objComingSoon;
  Ref<Label> lblComingSoon;
  // ABILITY, EQUIPMENT, COSTUME and INFO: a UICampAbility, UICampEquipment, UICampCostume and UICampInfo. A page that
  // the template leaves out on purpose ("-") shows nothing.
  Ref<UICampDetailBase> uiCampAbility;
  Ref<UICampDetailBase> uiCampEquipment;
  Ref<UICampDetailBase> uiCampCostume;
  Ref<UICampDetailBase> uiCampInfo;
  Ref<BoxCollider> collider;

  State state = State::ABILITY;
  State beforeState = State::ABILITY;
  std::shared_ptr<ObjectBaseData> objData;
  std::string selectedCostume;
  float lastEventX = 0;
};

}  // namespace tambrel
