#include "platform/WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace norvale {

namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto *control = static_cast<QWidget *>(watched);
        if (control->hasFocus())
            return false;
        // Ignored and taken: the application hands the wheel on to the parent.
        event->ignore();
        return true;
    }
};

bool takesTheWheel(QWidget *widget)
{
    // A scroll bar is how the wheel scrolls; it keeps it.
    if (qobject_cast<QScrollBar *>(widget))
        return false;
    return qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget) ||
           qobject_cast<QAbstractSlider *>(widget);
}

void guard(QWidget *control, QObject *filter)
{
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(filter);
}

} // namespace

void guardWheelInside(QWidget *root)
{
    // One filter per root, found again by name when more controls are guarded.
    const QString name = QStringLiteral("wheelGuard");
    QObject *filter = root->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    if (!filter) {
        filter = new WheelGuard(root);
        filter->setObjectName(name);
    }
    if (takesTheWheel(root))
        guard(root, filter);
    for (QWidget *widget : root->findChildren<QWidget *>())
        if (takesTheWheel(widget))
            guard(widget, filter);
}

} // namespace norvale
