/*
 * Stores hints in the "hint" property and a second boolean property that marks widgets whose
 * tooltip mirrors the short hint; setHint and setShowHintAsTooltip both keep that tooltip in step.
 */
#include "platform/Hint.h"

#include <QVariant>
#include <QWidget>

namespace norvale {

namespace {
constexpr char tooltipProperty[] = "showHintAsTooltip";
}

QString hintOf(const QObject *object)
{
    return object->property(hintProperty).toString();
}

void setHint(QWidget *widget, const QString &hint)
{
    widget->setProperty(hintProperty, hint);
    if (showsHintAsTooltip(widget))
        widget->setToolTip(shortHint(hint));
}

QString shortHint(const QString &hint)
{
    // For "Open|Open a file" the short part is "Open" and the long part "Open a file".
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setShowHintAsTooltip(QWidget *widget, bool show)
{
    // Read before the flag changes; when turning off, only a tooltip equal to the short hint is
    // cleared.
    const QString tooltip = shortHint(hintOf(widget));
    widget->setProperty(tooltipProperty, show);
    if (show)
        widget->setToolTip(tooltip);
    else if (widget->toolTip() == tooltip)
        widget->setToolTip(QString()); // leaves a tooltip the caller set alone
}

bool showsHintAsTooltip(const QWidget *widget)
{
    return widget->property(tooltipProperty).toBool();
}

} // namespace norvale
