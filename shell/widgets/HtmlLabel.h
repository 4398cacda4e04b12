// A label that draws a small HTML text (p, font size="1|2", b, a href, br)
// in its own font, word-wrapped to its width from the top, on a transparent
// background, links underlined in the link colour. The pointer is the hand
// over a link. A press of any mouse button on a link opens a web or mail
// target through the desktop shell; any other target is only signalled.
#pragma once

#include "platform/Hint.h"

#include <QColor>
#include <QTextDocument>
#include <QWidget>

namespace norvale {

class HtmlLabel : public QWidget {
    Q_OBJECT
public:
    explicit HtmlLabel(QWidget *parent = nullptr);

    QString html() const { return m_html; }
    void setHtml(const QString &html);

    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &color);

    // The target of the link at a point of the widget; empty over no link.
    QString anchorAt(const QPoint &pos) const;

    // The text as laid out at the widget's present width.
    const QTextDocument *document() const { return &laidOut(); }

    QString hint() const { return hintOf(this); }
    void setHint(const QString &hint) { norvale::setHint(this, hint); }
    void setShowHintAsTooltip(bool show) { norvale::setShowHintAsTooltip(this, show); }

signals:
    // A link whose target is neither a web ("://") nor a mail ("mailto:") one.
    void anchorClicked(const QString &target);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The document is read from the HTML again only when it is next used:
    // a label gets its text, link colour and (from its parent) font one
    // after the other, and each read of the HTML lays out text in a font.
    void rebuildDocument() const;
    // A hidden widget gets its resize events only when shown; the text is
    // wrapped to the present width whenever it is used.
    const QTextDocument &laidOut() const;

    QString m_html;
    QColor m_linkColor = Qt::blue;
    mutable QTextDocument m_document;
    mutable bool m_documentStale = true;
};

} // namespace norvale
