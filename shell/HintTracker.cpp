/*
 * Watches mouse moves, enters and leaves in every object of the application, finds the widget
 * under the cursor and takes its hint from it or from its nearest parent. Over a menu the hint is
 * empty. update keeps only the latest hint and sets at most one zero-delay timer. When the timer
 * fires, the callback is called only if that hint differs from the one last delivered.
 */
#include "shell/HintTracker.h"

#include "platform/Hint.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace norvale {

QString hintUnder(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString hint = hintOf(w);
        if (!hint.isEmpty())
            return hint;
        // The walk stops at the widget's window, so a dialog's controls never take the hint of the
        // window that owns the dialog.
        if (w->isWindow())
            break;
    }
    return {};
}

HintTracker::HintTracker(Callback onHintChanged, QObject *parent)
    : QObject(parent), m_onHintChanged(std::move(onHintChanged))
{
    qApp->installEventFilter(this);
}

HintTracker::~HintTracker()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool HintTracker::eventFilter(QObject *watched, QEvent *event)
{
    QPointF globalPos;
    switch (event->type()) {
    case QEvent::MouseMove:
        globalPos = static_cast<QMouseEvent *>(event)->globalPosition();
        break;
    case QEvent::Enter:
        globalPos = static_cast<QEnterEvent *>(event)->globalPosition();
        break;
    case QEvent::Leave:
        globalPos = QCursor::pos();
        break;
    default:
        return false;
    }
    // Only widgets take part. The same mouse events also reach non-widget objects, such as the
    // windows that carry them.
    if (!watched->isWidgetType())
        return false;
    // widgetAt gives null outside the program's windows, and hintUnder(null) returns an empty
    // hint.
    const QWidget *under = QApplication::widgetAt(globalPos.toPoint());
    // Menu entries of this program carry no hints: over an open menu the
    // hint is empty.
    if (qobject_cast<const QMenu *>(under))
        update(QString());
    else
        update(hintUnder(under));
    return false;
}

void HintTracker::update(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    // A timer is already set; it will read whatever m_hint holds when it fires.
    if (m_pending)
        return;
    // Deliver after the event that changed the hint has been handled.
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        // If the hint changes and changes back before the timer fires (A, then B, then A), m_hint
        // equals m_delivered again and the callback is not called.
        if (m_hint == m_delivered)
            return;
        m_delivered = m_hint;
        if (m_onHintChanged)
            m_onHintChanged(m_hint);
    });
}

} // namespace norvale
