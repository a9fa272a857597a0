#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class TextureImage;
class UIPhotoDownloader;
struct GameUserData;
struct GuildMemberData;

// A user's face: a downloaded photo, a built-in portrait or an NPC, with a frame for the top hundred.
class UIFace final : public Component {
  COMPONENT(UIFace, Component);

 public:
  // Shows nothing.
  void Init();
  // `photoUrl` is a web address, an NPC's code, a portrait's id, or "N" for no picture.
  void SetData(std::string_view photoUrl, std::string_view userID, bool isGrayScale = false);
  void SetData(const GameUserData* userData, bool isGrayScale = false);
  void SetData(const GuildMemberData& memberData);
  void SetRelayCharData(std::string_view relayCharCode);
  void SetGrayScale(bool gray);

 private:
  void ShowPicture(std::string_view photoUrl, bool isGrayScale);
  // The stand-in shows while no picture does.
  void RefreshNobody();

  Ref<UIPhotoDownloader> uiPhoto;
  Ref<TextureImage> uiTexture;
  Ref<Image> sprNpcFace;
  Ref<Image> sprFrame;
  Ref<Image> sprNobody;
};

}  // namespace tambrel
