#include "shell/HintTimingStyle.h"

#include "shell/widgets/Pictures.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace norvale {

namespace {

class HintTimingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 400;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // A menu bar asks for the icon of its overflow button when it is made.
    // Reading that icon's files makes Qt load every image format plug-in
    // first, and the button shows only when the menus do not fit the bar,
    // which the main window's always do: the icon is read when first drawn.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const bool rightToLeft = option ? option->direction == Qt::RightToLeft
                                        : QGuiApplication::isRightToLeft();
        return deferredIcon([base = QPointer<QStyle>(baseStyle()), icon, rightToLeft] {
            if (!base)
                return QIcon();
            QStyleOption direction;
            direction.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
            return base->standardIcon(icon, &direction, nullptr);
        });
    }
};

} // namespace

void installHintTimingStyle(QApplication &app)
{
    if (dynamic_cast<HintTimingStyle *>(app.style()))
        return;
    app.setStyle(new HintTimingStyle(app.style()->name()));
}

} // namespace norvale
