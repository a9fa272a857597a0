#pragma once

#include <cstdint>
#include <memory>

#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIFace;
class UITimer;
struct AddFriendData;
struct GameUserData;

// A player's row in the friend ranking and the top 100: face, rank, league and score, and on a friend's row the gift.
class UIContentFriend final : public UIContentBase {
  COMPONENT(UIContentFriend, UIContentBase);

 public:
  // Which of the player's records a row, and the profile it opens, show.
  enum class RecordType : std::int32_t { FRIEND = 0, TOP100_CHAMPIONSHIP = 1, TOP100_CHAMPIONSHIP_SEASON = 2 };

  void RefreshData(RecordType type, std::shared_ptr<GameUserData> record, int ranking);
  // Shown exactly while a gift can go to this friend today.
  void RefreshGiftButton();
  void Disable();

  void OnStart() override;

 private:
  bool IsMine() const;
  void RefreshScore();
  void RefreshColors(int ranking);
  void OnClickGift();
  void OnSentGift();
  void OnClickFace();

  Ref<Image> sprBackground, sprBackground2, sprBackground3, sprBackground4;
  Ref<UIFace> uiFace;
  Ref<UICustomButton> btnFace;
  Ref<Label> lblLevel, lblName, lblGuild, lblLeague, lblScore, lblRanking;
  Ref<Image> sprLeague;
  // Rows of the top 100 have neither.
  Ref<UICustomButton> btnGift;
  Ref<Image> sprFriend;

  std::shared_ptr<GameUserData> userData;
  RecordType recordType = RecordType::FRIEND;
  bool isNpcFriend = false;
};

// A recommended player on the add tab. Adding goes through the player's profile.
class UIContentFriendAdd final : public UIContentBase {
  COMPONENT(UIContentFriendAdd, UIContentBase);

 public:
  // No record hides the row.
  void RefreshData(std::shared_ptr<GameUserData> record);
  void Disable();

  void OnStart() override;

 private:
  void OnClickProfile();

  Ref<UIFace> uiFace;
  Ref<UICustomButton> btnFace, btnAdd;
  Ref<Label> lblLevel, lblGuild, lblNickname;
  Ref<Image> sprLeague;

  std::shared_ptr<GameUserData> userData;
};

// A friend request that the player has received, to answer, or to delete once they are friends.
class UIContentFriendReceivedRequest final : public UIContentBase {
  COMPONENT(UIContentFriendReceivedRequest, UIContentBase);

 public:
  void RefreshData(std::shared_ptr<AddFriendData> request);
  void Disable();

  void OnStart() override;

 private:
  void OnClickYes();
  void OnClickNo();
  void OnClickFace();
  // Marks the request handled, then reloads what the tab shows.
  void SendHandled();

  Ref<UIFace> uiFace;
  Ref<Label> lblInfo, lblInfo2, lblName;
  Ref<UICustomButton> btnFace, btnYes, btnNo, btnDelete;
  Ref<UITimer> uiTimer;

  std::shared_ptr<AddFriendData> addFriendData;
};

}  // namespace tambrel
