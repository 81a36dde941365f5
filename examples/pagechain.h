#pragma once
// The worked-example pages in the order the pupil walks them, and where each
// page's Back and Next lead. Widget-free: the method code is passed in.
#include <QString>
#include <QStringList>

namespace examples {

// The page classes, first to last.
const QStringList& chainOrder();
// The window Back shows from a page; pages 1 and 12 lead back into the lessons
// by the method code (0 any, 1 by factors only, 2 by formula only).
QString backFrom(const QString& page, int method);
// The page Next shows; empty for the last page, which has no Next.
QString nextFrom(const QString& page);
// Whether a page browsed before the first sum offers Next: the walk under
// "By Factors Only" ends on the last page solved by factors.
bool offersNext(const QString& page, int method);
// The heading the formula pages take while the type of sums is "By Formula":
// they are its first three examples. Empty for every other page.
QString formulaHeading(const QString& page);

} // namespace examples
