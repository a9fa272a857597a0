#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/state/championship_party_data.h"
#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class TweenScale;
class UIFace;
class UIPreviewChampionshipWating;

// One of the waiting room's four member slots: the member's card, speech bubble and team, or the mark of a free or
// locked place.
class UIChampionshipWatingUser final : public Component {
  COMPONENT(UIChampionshipWatingUser, Component);

 public:
  static constexpr char kOwnTopLeft[] = "ED960EFF";
  static constexpr char kOwnTopRight[] = "FFDE00FF";
  static constexpr char kOtherTop[] = "0F17347F";
  static constexpr char kOwnBottom[] = "FFFFFF";
  static constexpr char kOtherBottom[] = "0F173459";
  static constexpr char kOwnStartStage[] = "0093EA99";
  // The card's own navy, deeper: another member's start stage reads on its dark card without the own badge's blue.
  static constexpr char kOtherStartStage[] = "0F1734CC";
  static constexpr char kOwnName[] = "675E5A";
  static constexpr char kOtherName[] = "5070D2FF";
  static constexpr char kOwnGuild[] = "EAA727FF";
  static constexpr char kOtherGuild[] = "7488C0FF";
  static constexpr char kOtherStage[] = "7488C0FF";
  static constexpr char kSpeechReady[] = "25335CFF";
  static constexpr char kSpeechNotReady[] = "DCE3FFFF";
  // The bubble under each: dark behind the pale words of a member who is not ready, cream behind the dark ones.
  static constexpr char kBubbleReady[] = "FFF6E0FF";
  static constexpr char kBubbleNotReady[] = "3A4A8CFF";

  void Init();
  // Each opening of the room.
  void InitSpeech();
  void SetData(const ChampionshipWatingUserData& record);
  // An empty slot.
  void RefreshNotPlayer();
  void RefreshLockSlot();
  void RefreshReady();
  void RefreshSpeech(const std::string& text);
  void RefreshEmoticon(std::string_view animationName);
  void RefreshCharacter();
  void RefreshRide();
  void RefreshPet();
  void RefreshCapsule();

  const std::optional<ChampionshipWatingUserData>& GetData() const { return championshipWatingUserData; }

  void OnDestroy() override;

 private:
  void SetSpeechColor();
  void RefreshWidgetsColor();
  static void RefreshPreview(UIPreviewChampionshipWating& preview, const std::string& code, bool withReflection);

  Ref<Label> lblID;
  Ref<Label> lblLevel;
  Ref<Label> lblGuild;
  Ref<Label> lblSpeech;
  Ref<Label> lblStage;
  Ref<Label> lblStartStage;
  Ref<Image> sprBgTop;
  Ref<Image> sprBgBot;
  Ref<Image> sprBgStartStage;
  // The bubble and its tail.
  std::vector<Ref<Image>> sprSpeech;
  Ref<UIFace> uiFace;
  Ref<Node> goReady;
  Ref<Node> goUserInfo;
  Ref<Node> goSpeech;
  Ref<Node> goRandom;
  Ref<Node> goLock;
  Ref<TweenScale> tweenScale;
  Ref<UIPreviewChampionshipWating> uiPreviewCharacter;
  Ref<UIPreviewChampionshipWating> uiPreviewRide;
  Ref<UIPreviewChampionshipWating> uiPreviewPet;
  Ref<UIPreviewChampionshipWating> uiPreviewCapsule;
  std::optional<ChampionshipWatingUserData> championshipWatingUserData;
};

}  // namespace tambrel
