#include "screens/social/ui_content_guild.h"

namespace tambrel {

DEFINE_COMPONENT(UIContentGuild) {}

}  // namespace tambrel
