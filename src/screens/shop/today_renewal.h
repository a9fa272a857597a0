#pragma once

#include "engine/scene/callback.h"

namespace tambrel {

// Whether the server's deadline for the day's products has passed.
bool IsTodayProductDeadlinePassed();

// Deals the next day's products: the server renews them and the advertisement offers, and the tiles are turned face
// down again. Then calls `onRenewed`, which rebuilds whatever shows them.
void RenewTodayProducts(Callback<> onRenewed);

// The shop's tabs count the products not yet turned over.
void RefreshShopTabs();

}  // namespace tambrel
