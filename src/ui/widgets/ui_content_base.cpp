/*
 * Defines the component that marks a row, with no fields or behaviour of its own.
 */
#include "ui/widgets/ui_content_base.h"

namespace tambrel {

DEFINE_COMPONENT(UIContentBase) {}

}  // namespace tambrel
