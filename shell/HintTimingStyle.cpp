#include "shell/HintTimingStyle.h"

#include <QApplication>
#include <QProxyStyle>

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
};

} // namespace

void installHintTimingStyle(QApplication &app)
{
    if (dynamic_cast<HintTimingStyle *>(app.style()))
        return;
    app.setStyle(new HintTimingStyle(app.style()->name()));
}

} // namespace norvale
