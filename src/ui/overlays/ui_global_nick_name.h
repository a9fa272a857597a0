#pragma once

#include <string>
#include <vector>

#include "ui/windows/ui_global_base.h"

namespace tambrel {

class CenterOnChild;
class Label;
class ScrollView;
class TextInput;
class UIContentProfileFace;

// Where the player chooses a nickname and a picture.
class UIGlobalNickName final : public UIGlobalBase {
  COMPONENT(UIGlobalNickName, UIGlobalBase);

 public:
  static Ref<UIGlobalNickName> Instance() { return WindowInstance<UIGlobalNickName>(); }

  // On the title it cannot be closed, and only saves the choice for the sign-in to send. Elsewhere it sends it at once.
  void Open(bool isOnTitle, Callback<> onComplete = {});
  void CloseByEscape() override;

  void OnCreate() override;
  void LateUpdate() override;

 private:
  // The name.
  void RefreshTextDatas();
  void InitInputLabel();
  void SetRandomNickName();
  void OnChangeInput();

  // The strip of pictures.
  void InitCostumeIDs();
  int GetMyFaceIndex() const;
  void RefreshProfileFace(int index);
  Task RebuildStrip();
  void KeepStripFilled(Node& row);
  void AddRow();
  void OnDragStarted();
  void OnCenter(Ref<Node> centeredObject);
  std::string SelectedPicture() const;

  // Confirming.
  void OnClickChange();
  void RequestChangeNickName();
  void OnCompleteRequest();

  Ref<Label> lblTitle;
  Ref<Label> lblNickNameText;
  Ref<Label> lblDesc;
  Ref<Label> lblChange;
  Ref<TextInput> inputNickName;
  Ref<UICustomButton> btnRandom;
  Ref<UICustomButton> btnChange;
  Ref<ScrollView> uiScrollView;
  Ref<CenterOnChild> uiCenterOnChild;
  // The template holds the first.
  std::vector<Ref<UIContentProfileFace>> uiContents;
  Ref<Node> objFocus;

  Callback<> onCompleteChangeNickname;
  bool isTitle = false;
  // Each is a costume's id, or a photo's address.
  std::vector<std::string> costumeIDs;
  int selectedIndex = 0;
  TaskSlot rebuilding{this};
};

}  // namespace tambrel
