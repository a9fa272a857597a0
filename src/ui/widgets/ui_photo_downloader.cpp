#include "ui/widgets/ui_photo_downloader.h"

namespace tambrel {

DEFINE_COMPONENT(UIPhotoDownloader) {}

}  // namespace tambrel
