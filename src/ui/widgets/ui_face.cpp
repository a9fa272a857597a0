#include "ui/widgets/ui_face.h"

#include <string>

#include "core/resources/resource_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_member_data.h"
#include "engine/base/untrusted.h"
#include "engine/widgets/image.h"
#include "engine/widgets/texture_image.h"
#include "ui/widgets/ui_photo_downloader.h"

namespace tambrel {

namespace {

constexpr int kPhotoSize = 80;
constexpr std::string_view kNoPicture = "N";

}  // namespace

DEFINE_COMPONENT(UIFace) { FIELDS(uiPhoto, uiTexture, sprNpcFace, sprFrame, sprNobody); }

void UIFace::Init() {
  uiPhoto->SetActive(false);
  uiTexture->SetActive(false);
  sprNpcFace->SetActive(false);
  sprFrame->SetActive(false);
  sprNobody->SetActive(false);
}

void UIFace::RefreshNobody() {
  sprNobody->SetActive(!uiPhoto->IsActiveSelf() && !uiTexture->IsActiveSelf() && !sprNpcFace->IsActiveSelf());
}

void UIFace::SetData(std::string_view photoUrl, std::string_view userID, bool isGrayScale) {
  Init();
  ShowPicture(photoUrl, isGrayScale);
  RefreshNobody();
  // An empty id gets no frame and is not looked up.
  sprFrame->SetActive(!userID.empty() && GameData::Get().IsTop100User(userID));
}

void UIFace::SetData(const GameUserData* userData, bool isGrayScale) {
  // A null user leaves the face as it was, not blank.
  if (userData) SetData(userData->photoUrl, userData->userID, isGrayScale);
}

void UIFace::SetData(const GuildMemberData& memberData) { SetData(memberData.photoUrl, memberData.userID); }

// The value is another player's, so it is fetched only as a web address and names an asset only as a plain id.
void UIFace::ShowPicture(std::string_view photoUrl, bool isGrayScale) {
  if (IsWebAddress(photoUrl)) {
    uiPhoto->SetActive(true);
    const Callback<> hidePhoto{this, [this] {
                                 uiPhoto->SetActive(false);
                                 RefreshNobody();
                               }};
    // isGrayScale greys nothing yet: it lets a later SetGrayScale reach the photo.
    uiPhoto->InitFace(std::string(photoUrl), kPhotoSize, kPhotoSize, {}, hidePhoto, isGrayScale);
  } else if (!IsPlainId(photoUrl) || photoUrl == kNoPicture) {
    return;
  } else if (photoUrl.find("NPC") != std::string_view::npos) {
    sprNpcFace->SetSprite(UIUtil::GetNpcFaceSpriteName(photoUrl));
    sprNpcFace->SetActive(true);
  } else {
    uiTexture->texture = ResourceManager::GetFaceImage(photoUrl);
    // An id without a texture stays hidden and so counts as no picture.
    uiTexture->SetActive(uiTexture->texture != nullptr);
  }
}

void UIFace::SetRelayCharData(std::string_view relayCharCode) {
  Init();
  sprNpcFace->SetSprite(relayCharCode);
  sprNpcFace->SetActive(true);
  RefreshNobody();
}

void UIFace::SetGrayScale(bool gray) {
  if (uiPhoto->IsActiveSelf()) uiPhoto->GrayScale(gray);
  uiTexture->SetGrey(gray);
  if (sprNpcFace->IsActiveSelf()) sprNpcFace->SetGrey(gray);
  sprNobody->SetGrey(gray);
}

}  // namespace tambrel
