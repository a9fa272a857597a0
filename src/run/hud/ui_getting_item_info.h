#pragma once

#include <deque>
#include <string>

#include "run/hud/ui_game_object.h"

namespace tambrel {

class AnimatedSprite;
class Animator;
class Image;
class Label;
class UIFace;
class Widget;
struct CharacterData;

// The notice bar: one after another it tells of items, pets' skills and fallen party members. It also introduces the
// relay character, and it is that notice which starts the relay.
class UIGettingItemInfo final : public UIGameObject {
  COMPONENT(UIGettingItemInfo, UIGameObject);

 public:
  void Init();

  void StartDisplayItem(const std::string& infoName);
  void StartDisplayPetSkill(const std::string& petCode, int skillTime);
  // The capsule's texts, under the icon of the pet that it rescued.
  void StartDisplayCapSkill(const std::string& capsuleCode, const std::string& petCode, int skillTime);
  // An item's texts, under the icon of the pet or ride that gave it.
  void StartDisplayItem_Manual(const std::string& sourceCode, const std::string& infoName);
  void StartDisplayDiePlayer(const std::string& playerId);
  // Comes next, and drops whatever else is waiting.
  void StartDisplayRelay();
  // Drops the item notices that are waiting.
  void ClearGettingItemInfos();

 private:
  struct Notice {
    enum class Kind { Item, Death, Relay };

    Kind kind = Kind::Item;
    // An item's info name, or a player's nickname.
    std::string name;
    // An item's clip, or a player's photo.
    std::string picture;
    // An item's seconds, points or per cent, or the stage that a player reached.
    int number = 0;
  };

  void Queue(Notice notice);
  Task DisplayProcess();
  void BeginNotice(Notice::Kind kind);
  void PlayNotice(Notice::Kind kind);
  void ShowItem(const Notice& notice);
  void ShowDeath(const Notice& notice);
  void ShowRelay(const CharacterData& character);
  Task FadeOut();
  void SetFade(float alpha);

  Ref<Node> body;
  Ref<AnimatedSprite> sprAni;
  Ref<Label> lblItemInfo;
  Ref<Label> lblItemInfo_sec;
  Ref<Image> sprlbl_Bg;
  Ref<Animator> gettingItemAnimator;
  Ref<UIFace> uiface;

  std::deque<Notice> displayGettingInfos;
  TaskSlot display{this};
};

}  // namespace tambrel
