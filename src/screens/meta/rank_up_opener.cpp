// The rank-up screen follows the currency bar when a level has been gained.

#include "screens/meta/ui_global_level_up.h"
#include "ui/currency/ui_global_currency.h"

namespace tambrel {
namespace {

[[maybe_unused]] const bool kFollowsTheBar =
    (UIGlobalCurrency::SetRankUpOpener([] { UIGlobalLevelUp::Instance()->Open({}); }), true);

}  // namespace
}  // namespace tambrel
