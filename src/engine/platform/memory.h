#pragma once

namespace tambrel {

// Makes large blocks go back to the system as soon as they are freed. Pictures, their decoded bands and the driver's
// copies of pages are large and come and go with screens; the C library would otherwise serve them from its heap
// once a few had been freed, and keep their memory for the process when a screen gives them back. Once is enough.
void GiveBackLargeBlocks();

}  // namespace tambrel
