#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "records/tables/price_data.h"

namespace tambrel {

class Image;
class Label;
class Slider;
class TextureImage;
class UICircleScrollCamp;
class UICustomButton;
class UIEffect;
class UIPageDot;
class UIPreviewGuildFairy;
struct GuildFairyData;
struct GuildFairyDonationData;

// The guild's fairies on a turning ring, and for the one in front its level, abilities, today's donations of its card
// and its level-up. The guild panel fetches the fairies before it shows the page.
class UIGuildFairy final : public Component {
  COMPONENT(UIGuildFairy, Component);

 public:
  static constexpr char kTemplate[] = "UIPanel/UIGuildFairy";
  // The step between page dots.
  static constexpr float kDotSpacing = 23;

  // Builds the ring again with the first fairy in front.
  void RefreshData();
  // The front fairy's details, from the player's state.
  void RefreshDetails();
  // The front fairy is glad of a donation.
  void StartDonatedAnimation();

  int NowIndex() const { return nowIndex; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void RefreshFairyDetail();
  void RefreshDonation();
  void RefreshLevelUp();
  void RefreshSortingOrder();
  void RefreshSelectAnimation();
  Ref<UIPreviewGuildFairy> FrontPreview() const;
  int FairyCount() const { return static_cast<int>(fairyResourceNames.size()); }

  Task PreviewProcess();
  Task PageDotProcess();

  void OnStartScoll() {}
  void OnScrolling() { RefreshSortingOrder(); }
  void OnCompleteScroll();
  void OnFrontContent();

  void OnClickDonation();
  void OnClickLevelUp();
  void OnLevelUp();

  Ref<Label> lblDesc;
  Ref<Label> lblDesc2;
  Ref<UICircleScrollCamp> uiCircleScroll;
  Ref<UIPreviewGuildFairy> uiPreviewFairySrc;
  std::vector<Ref<UIPageDot>> uiPageDots;
  Ref<Label> lblFairyLevel;
  Ref<Label> lblFairyName;
  Ref<Slider> sldExp;
  Ref<Label> lblExp;
  Ref<Label> lblAbilityText;
  Ref<Image> sprAbility1;
  Ref<Label> lblAbility1;
  Ref<Image> sprAbility2;
  Ref<Label> lblAbility2;
  Ref<Label> lblFairyDesc;
  Ref<TextureImage> textureFace;
  Ref<Label> lblTodayDonationText;
  Ref<Label> lblCardName;
  Ref<Label> lblDonationDesc;
  Ref<UICustomButton> btnDonation;
  Ref<Image> sprDonation;
  Ref<Label> lblDonationText;
  Ref<Label> lblDonation;
  Ref<Node> objLevelUp;
  Ref<Label> lblPrice;
  Ref<UICustomButton> btnLevelUp;
  Ref<Image> sprLevelUp;
  Ref<Label> lblLevelUp;
  Ref<Node> objCompletedLevelUp;
  Ref<Label> lblCompletedLevelUp;
  Ref<Label> lblCompletedLevelUp2;
  Ref<UIEffect> uiEffectPlatform;
  Ref<UIEffect> uiEffectEquipped;
  Ref<UIEffect> uiEffectLevelUp;

  std::vector<Ref<UIPreviewGuildFairy>> uiPreviewFairys;
  std::vector<std::string> fairyResourceNames;
  int nowIndex = 0;
  std::shared_ptr<GuildFairyData> fairyData;
  std::shared_ptr<GuildFairyDonationData> donationData;
  std::optional<PriceData> priceData;
  TaskSlot previewTask{this};
  TaskSlot pageDotTask{this};
};

}  // namespace tambrel
