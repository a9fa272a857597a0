#pragma once

#include "records/tables/static_data.h"

namespace tambrel {

// The client's static data. Every table is empty until the title has loaded them.
const StaticData& Tables();
// Replaces all tables at once. Throws TableError, and then keeps the old ones.
void LoadTables(const StaticData::TextSource& source);

}  // namespace tambrel
