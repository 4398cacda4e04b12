// A picture that fills its widget and can be clicked. The first mouse move
// over it sets the hand pointer, which it keeps from then on.
#pragma once

#include "platform/Hint.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class QSvgRenderer;

namespace norvale {

class PictureLabel : public QWidget {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget *parent = nullptr);
    ~PictureLabel() override;

    // An SVG file (drawn sharp at any size) or any other image file.
    void setPicture(const QString &fileName);
    void setPixmap(const QPixmap &pixmap);
    bool hasPicture() const;

    QString hint() const { return hintOf(this); }
    void setHint(const QString &hint) { norvale::setHint(this, hint); }
    void setShowHintAsTooltip(bool show) { norvale::setShowHintAsTooltip(this, show); }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The SVG read, or nullptr when the picture is no SVG or none that can
    // be read.
    const QSvgRenderer *svg() const;

    mutable std::unique_ptr<QSvgRenderer> m_svg;
    mutable QString m_svgFile;
    // The SVG drawn at the widget's size and ratio, drawn again only when
    // either changes.
    QPixmap m_svgPicture;
    QPixmap m_pixmap;
    bool m_pressed = false;
};

} // namespace norvale
