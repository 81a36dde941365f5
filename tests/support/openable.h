#pragma once
// The window classes a test tool may open by class name at any moment.
#include "app/windowdirectory.h"
#include <QStringList>

namespace vx::test {

// The practice window and every class of the directory, but the guides: a
// guide opens on a sum it fits ("Guide Me" chooses it), so random use reaches
// them through that button instead.
inline QStringList openableWindows()
{
    QStringList names{QStringLiteral("Window1")};
    for (const QString& n : windowClassNames())
        if (!n.startsWith(QLatin1String("Guide"))) names << n;
    return names;
}

} // namespace vx::test
