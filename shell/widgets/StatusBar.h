// A classic status bar of panels addressed by index. Each panel has a name,
// a text, a width, an alignment, a font, a text colour and a sunken bevel
// (which can be turned off). A hidden panel takes no room and reports width
// 0. The bar reports mouse moves in its own coordinates, the release of any
// mouse button over a panel, and its resizing.
#pragma once

#include "platform/Hint.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <optional>
#include <vector>

namespace norvale {

class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Appends a panel; returns its index. An index that no panel has reads
    // as an empty hidden-width panel and takes no writes, in every function below.
    int addPanel(const QString &name, const QString &text, int width);
    int panelCount() const { return int(m_panels.size()); }
    // Index of the panel with that name, or -1.
    int panelIndex(const QString &name) const;

    QString panelName(int index) const;
    void setPanelName(int index, const QString &name);
    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);
    // 0 while the panel is hidden.
    int panelWidth(int index) const;
    void setPanelWidth(int index, int width);
    bool isPanelVisible(int index) const;
    void setPanelVisible(int index, bool visible);
    Qt::Alignment panelAlignment(int index) const;
    void setPanelAlignment(int index, Qt::Alignment alignment);
    // The bar's own font until a panel font is set; with the panel's underline.
    QFont panelFont(int index) const;
    void setPanelFont(int index, const QFont &font);
    bool panelUnderline(int index) const;
    void setPanelUnderline(int index, bool underline);
    // The bar's text colour until one is set.
    QColor panelTextColor(int index) const;
    void setPanelTextColor(int index, const QColor &color);
    bool panelBevel(int index) const;
    void setPanelBevel(int index, bool bevel);

    // The room of a panel (empty while hidden), and the panel at a point of
    // the bar or -1.
    QRect panelRect(int index) const;
    int panelAt(const QPoint &pos) const;

    QString hint() const { return hintOf(this); }
    void setHint(const QString &hint) { norvale::setHint(this, hint); }
    void setShowHintAsTooltip(bool show) { norvale::setShowHintAsTooltip(this, show); }

    QSize sizeHint() const override;

signals:
    void mouseMoved(QPoint pos);
    void panelClicked(int index, Qt::MouseButton button);
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Panel {
        QString name;
        QString text;
        int width = 0;
        bool visible = true;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        std::optional<QFont> font;
        bool underline = false;
        std::optional<QColor> textColor;
        bool bevel = true;
    };

    Panel &panel(int index);
    const Panel &panel(int index) const;
    void drawPanel(QPainter &painter, int index) const;

    std::vector<Panel> m_panels;
    // Where writes to an index that no panel has go.
    Panel m_nowhere;
};

} // namespace norvale
