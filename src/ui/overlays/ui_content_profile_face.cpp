/*
 * Shows one picture through a face widget and marks the chosen one by enlarging the face, which
 * leaves the scale of the row's own node alone.
 */
#include "ui/overlays/ui_content_profile_face.h"

#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

constexpr float kFocusScale = 1.25f;

}  // namespace

DEFINE_COMPONENT(UIContentProfileFace) { FIELDS(uiFace); }

void UIContentProfileFace::RefreshData(const std::string& id) { uiFace->SetData(id, "", false); }

void UIContentProfileFace::SetFocus() { uiFace->GetNode().SetLocalScale(Vec3(kFocusScale)); }

void UIContentProfileFace::SetNormal() { uiFace->GetNode().SetLocalScale(Vec3(1)); }

}  // namespace tambrel
