#pragma once

namespace dravik {

// Registers the pictures of the secondary windows (compiled into the static UI library, so they
// must be pulled in by hand).  Safe to call any number of times.
void initSecondaryResources();

} // namespace dravik
