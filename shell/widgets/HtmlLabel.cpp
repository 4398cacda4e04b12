/*
 * Paints label HTML through its own QTextDocument. The text is converted by labelHtmlToRichText
 * and rebuilt lazily when the font or link colour changes. laidOut() is the one way painting and
 * hit testing reach the document: it rebuilds a stale one and sets its width to the widget's, so
 * both see the same wrapping. A press on a link opens a target with a scheme on the desktop and
 * emits anchorClicked for any other target.
 */
#include "shell/widgets/HtmlLabel.h"

#include "platform/Desktop.h"
#include "shell/widgets/HtmlToRichText.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>

namespace norvale {

HtmlLabel::HtmlLabel(QWidget *parent) : QWidget(parent)
{
    // Moves without a pressed button must reach mouseMoveEvent, so the cursor can change over
    // links.
    setMouseTracking(true);
    // The text starts at the widget's top-left corner, as a label's does.
    m_document.setDocumentMargin(0);
    m_document.setUndoRedoEnabled(false);
}

void HtmlLabel::setHtml(const QString &html)
{
    m_html = html;
    // The document is rebuilt now rather than marked stale, because the accessible name needs its
    // text.
    rebuildDocument();
    // Read out as what it says, links and all, the way a label is.
    setAccessibleName(m_document.toPlainText().simplified());
    update();
}

void HtmlLabel::setLinkColor(const QColor &color)
{
    m_linkColor = color;
    m_documentStale = true;
    update();
}

void HtmlLabel::rebuildDocument() const
{
    m_document.setDefaultFont(font());
    // The style sheet applies only to HTML set after it.
    m_document.setDefaultStyleSheet(
        QStringLiteral("p { margin: 0; } a { color: %1; text-decoration: underline; }")
            .arg(m_linkColor.name()));
    m_document.setHtml(labelHtmlToRichText(m_html));
    m_documentStale = false;
}

const QTextDocument &HtmlLabel::laidOut() const
{
    if (m_documentStale)
        rebuildDocument();
    // setTextWidth lays the document out again, so it is called only when the widget's width
    // differs.
    if (m_document.textWidth() != width())
        m_document.setTextWidth(width());
    return m_document;
}

QString HtmlLabel::anchorAt(const QPoint &pos) const
{
    return laidOut().documentLayout()->anchorAt(pos);
}

void HtmlLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The document draws its text in the Text role; mapping it to WindowText gives the colour a
    // label's text has.
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    context.palette.setColor(QPalette::Link, m_linkColor);
    context.clip = event->rect();
    painter.setClipRect(event->rect());
    laidOut().documentLayout()->draw(&painter, context);
}

void HtmlLabel::changeEvent(QEvent *event)
{
    // Comparing with the document's font skips a rebuild when the font event left the font the
    // document uses unchanged.
    if (event->type() == QEvent::FontChange && font() != m_document.defaultFont()) {
        m_documentStale = true;
        update();
    }
    QWidget::changeEvent(event);
}

void HtmlLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!anchorAt(event->position().toPoint()).isEmpty())
        setCursor(Qt::PointingHandCursor);
    else if (cursor().shape() == Qt::PointingHandCursor)
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void HtmlLabel::mousePressEvent(QMouseEvent *event)
{
    const QString target = anchorAt(event->position().toPoint());
    if (target.isEmpty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // A target such as "details", with no "://" and no "mailto:", is emitted for the owner to
    // handle.
    if (target.contains(QLatin1String("://")) || target.contains(QLatin1String("mailto:")))
        desktop().openTarget(target); // the label reports no failure to open
    else
        emit anchorClicked(target);
}

} // namespace norvale
