/*
 * Registers the compiled-in pictures on the first call and does nothing on later ones.
 */
#include "forms/secondary/SecondaryResources.h"

#include <QtGlobal>

// The macro declares a function, so it has to be expanded outside any namespace.
static void initSecondaryResourcesOnce()
{
    Q_INIT_RESOURCE(secondary);
}

namespace dravik {

void initSecondaryResources()
{
    static const bool done = (initSecondaryResourcesOnce(), true);
    Q_UNUSED(done);
}

} // namespace dravik
