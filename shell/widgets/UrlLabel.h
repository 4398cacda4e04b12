// A link label: shows its caption (or its address when the caption is empty)
// underlined under a hand cursor, turns the highlight colour while the mouse
// is over it, and opens its address through the desktop shell when clicked.
#pragma once

#include "platform/Hint.h"

#include <QColor>
#include <QLabel>
#include <QTimer>

namespace norvale {

class UrlLabel : public QLabel {
    Q_OBJECT
public:
    // The shell is never handed more than this many characters.
    static constexpr int maxTargetLength = 1023;

    explicit UrlLabel(QWidget *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &color);
    bool isHighlighted() const { return m_highlighted; }
    // The colour the text is drawn in now.
    QColor currentTextColor() const;

    // Opens the address (at most maxTargetLength characters of it) through
    // the desktop shell, beeps when that fails, then emits clicked(). With
    // no address only clicked() is emitted.
    void click();

    QString hint() const { return hintOf(this); }
    void setHint(const QString &hint) { norvale::setHint(this, hint); }
    void setShowHintAsTooltip(bool show) { norvale::setShowHintAsTooltip(this, show); }

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showText();
    void highlight();
    void checkMouseLeft();

    QString m_url;
    QString m_caption;
    QColor m_highlightColor = Qt::red;
    bool m_highlighted = false;
    bool m_pressed = false;
    QTimer m_leaveCheck;
};

} // namespace norvale
