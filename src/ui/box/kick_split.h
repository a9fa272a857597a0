#pragma once

#include <functional>
#include <vector>

#include "ui/box/kick_coin_data.h"

namespace tambrel {

// A random whole number from `min` to `max`, both included.
using KickDraw = std::function<int(int min, int max)>;
// The game's own sequence.
int DrawKick(int min, int max);

// The shares in which one currency's total comes out of a box over 1 to 3 kicks; they add up to the total.
std::vector<int> SplitIntoKicks(int total, int kicks, const KickDraw& draw = DrawKick);

// The kicks that a box takes to give up the currencies it holds: gold first, then rubies, then the box's own crystals
// (not those for duplicate cards). A currency of 0 or less takes no kick.
std::vector<KickCoinData> MakeKickCoinDatas(int gold, int ruby, int crystalFromBox, const KickDraw& draw = DrawKick);

}  // namespace tambrel
