// Splitting the received page into lines.
#pragma once

#include <QByteArray>
#include <QList>

namespace norvale::update {

// A line ends at CR, at LF or at the pair CR LF; the first NUL byte ends the
// whole text. A line end at the very end adds no empty line after it.
// One pass to count, one to cut: time and extra memory grow with the page.
QList<QByteArray> splitPageLines(const QByteArray &body);

} // namespace norvale::update
