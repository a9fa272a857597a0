/*
 * Copies a text to the clipboard, or a file into the screenshots folder under its own name. Both
 * callbacks run before the call returns.
 */
#include "engine/platform/services/share_sheet.h"

#include "engine/platform/device.h"
#include "engine/platform/folders.h"

namespace tambrel {

void ShareSheet::ShareText(const std::string& text, Callback<> onCopied) {
  Device::Current().SetClipboard(text);
  onCopied();
}

void ShareSheet::ShareFile(const Path& file, Callback<const Path&> onHandedOver) {
  const Path kept = Folders::Data() / "screenshots" / file.filename();
  const std::optional<std::string> bytes = ReadFile(file);
  // A failed read or write gives the empty path.
  onHandedOver(bytes && WriteFile(kept, *bytes) ? kept : Path());
}

}  // namespace tambrel
