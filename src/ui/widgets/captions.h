#pragma once

#include <initializer_list>
#include <string_view>

#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"

namespace tambrel {

// A label that always shows one game text.
struct Caption {
  Ref<Label> label;
  std::string_view key;
};

// Fills them in the current language. A label that the template has left out is skipped.
inline void SetCaptions(std::initializer_list<Caption> captions) {
  for (const auto& [label, key] : captions) {
    if (label) label->SetText(TextDataManager::GetText(key));
  }
}

}  // namespace tambrel
