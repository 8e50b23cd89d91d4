#include "ui/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerDravikResources()
{
    Q_INIT_RESOURCE(dravik);
}

namespace dravik {

void initDravikResources()
{
    static const bool done = (registerDravikResources(), true);
    (void)done;
}

} // namespace dravik
