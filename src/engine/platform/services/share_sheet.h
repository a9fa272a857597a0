#pragma once

#include <string>

#include "engine/base/files.h"
#include "engine/platform/services/service.h"
#include "engine/scene/callback.h"

namespace tambrel {

// The system's share sheet. A desktop has none: it keeps a file among the player's data, and copies a text.
class ShareSheet : public Service<ShareSheet> {
 public:
  // The callback hears that the text was copied instead, so that the player can be told.
  virtual void ShareText(const std::string& text, Callback<> onCopied);
  // The callback is told where the file was kept instead; the path is empty when it was shared, or was lost.
  virtual void ShareFile(const Path& file, Callback<const Path&> onHandedOver);
};

}  // namespace tambrel
