#pragma once

namespace tambrel {

// Brings the current world to where the title would have, short of signing in: the essentials are alive, the packed
// bundles count as downloaded, and the tables are loaded. A second call does nothing.
void StartEssentials();

}  // namespace tambrel
