#include "screens/shop/ui_shop_image_package.h"

#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/offer_events.h"
#include "engine/base/log.h"
#include "engine/base/untrusted.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "ui/widgets/ui_photo_downloader.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopImagePackage) { FIELDS(uiTexture, uiPhoto, lblRemainCount, lblRemainCountText); }

void UIShopImagePackage::RefreshData(const std::string& imagePackageKey) {
  lblRemainCountText->SetText(TextDataManager::GetText("UI_SHOP_IMAGE_PACKAGE_POSSIBLE"));
  const GameData& state = GameData::Get();
  const std::shared_ptr<EventData>* entry = state.eventDataDic.Find(imagePackageKey);
  if (!entry || !*entry) return;
  data = std::dynamic_pointer_cast<ImagePackageEventData>(*entry);
  if (!data) return;

  if (!data->imgURL.empty()) ShowPicture(data->imgURL);
  lblRemainCount->SetText(TextDataManager::GetText("UI_SHOP_IMAGE_PACKAGE_COUNT", data->purchaseCount));
}

// The server names a picture by a web address, which is downloaded, or by the name of a built-in one. The server's text
// is taken as neither unless it is one: without this, a name holding "http://" further on would be handed to the
// downloader, and a name with a path in it ("../", a drive or a scheme) would be looked for outside the built-in
// pictures.
void UIShopImagePackage::ShowPicture(const std::string& imgURL) {
  if (imgURL.starts_with("http://") || imgURL.starts_with("https://")) {
    if (IsWebAddress(imgURL)) {
      uiPhoto->Init(imgURL, {}, {});
    } else {
      Log::Warning("An offer's picture has a bad address: {}", imgURL);
    }
    return;
  }
  if (!IsPlainId(imgURL)) {
    Log::Warning("An offer's picture has a bad name: {}", imgURL);
    return;
  }
  const auto picture = ResourceManager::Instance()->GetLoadingImage(imgURL);
  uiTexture->texture = picture;
  if (picture) uiTexture->SetSize(picture->Size());
}

void UIShopImagePackage::OnDestroy() {
  data.reset();
  uiTexture = {};
  uiPhoto = {};
  lblRemainCount = lblRemainCountText = {};
}

}  // namespace tambrel
