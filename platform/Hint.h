// Hints of the program's widgets. A hint is kept in the dynamic property
// "hint" as "short|long": the main window shows the long part in its status
// bar, a tooltip (only where one is asked for) shows the short part. A hint
// without "|" serves as both.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace norvale {

inline constexpr char hintProperty[] = "hint";

QString hintOf(const QObject *object);
void setHint(QWidget *widget, const QString &hint);

// The part before the first "|", or the whole hint.
QString shortHint(const QString &hint);
// The part after the first "|", or the whole hint.
QString longHint(const QString &hint);

// Off by default: a widget shows no tooltip of its own. On, its tooltip is
// the short hint and follows later changes of the hint.
void setShowHintAsTooltip(QWidget *widget, bool show);
bool showsHintAsTooltip(const QWidget *widget);

} // namespace norvale
