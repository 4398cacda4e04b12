// Follows the hint of whatever is under the mouse, the way the program's
// status bar wants it: a control's hint, or its nearest enclosing control's,
// empty outside the program's windows and over menu entries. The callback
// runs only when the text changes, after the mouse event that changed it has
// been handled.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace norvale {

// The hint of a widget, or of its nearest enclosing widget that has one.
QString hintUnder(const QWidget *widget);

class HintTracker : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &hint)>;

    explicit HintTracker(Callback onHintChanged, QObject *parent = nullptr);
    ~HintTracker() override;

    QString currentHint() const { return m_hint; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update(const QString &hint);

    Callback m_onHintChanged;
    QString m_hint;      // the hint under the mouse now
    QString m_delivered; // the hint last handed to the callback
    bool m_pending = false;
};

} // namespace norvale
