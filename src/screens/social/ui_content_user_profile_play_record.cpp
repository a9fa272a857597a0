/*
 * Copies a play record's ready-made text and value into the line's two labels, with no formatting
 * of its own.
 */
#include "screens/social/ui_content_user_profile_play_record.h"

#include "engine/widgets/label.h"
#include "screens/social/ui_popup_user_profile.h"

namespace tambrel {

DEFINE_COMPONENT(UIContentUserProfilePlayRecord) { FIELDS(lblText, lblValue); }

void UIContentUserProfilePlayRecord::RefreshData(const UIProfilePlayRecordData& record) {
  lblText->SetText(record.text);
  lblValue->SetText(record.value);
}

}  // namespace tambrel
