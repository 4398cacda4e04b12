// A flat picture button of the toolbar and the dialogs: a picture for each
// state (normal, under the mouse, disabled), an optional caption with an
// access key ("&"), on a solid white background. Flat at rest, a thin raised
// border under the mouse, sunken while pressed.
//
// Placement: without a left position the picture and the caption are each
// centred in the button and then moved by their offset (the About box's OK
// has picture offset 16,0 and caption offset -16,0); with a left position an
// element starts at that x, still vertically centred and moved by its
// vertical offset (picture left 5, caption left 26).
#pragma once

#include "platform/Hint.h"
#include "shell/widgets/Pictures.h"

#include <QAbstractButton>
#include <QColor>
#include <QPoint>

#include <optional>

namespace norvale {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class PictureState { Normal, Hover, Disabled };
    Q_ENUM(PictureState)

    explicit PictureButton(QWidget *parent = nullptr);

    void setPictures(const PictureSet &pictures);
    void setPictures(const QPixmap &normal, const QPixmap &hover, const QPixmap &disabled);
    // The icon's Normal, Active and Disabled pixmaps at the given size.
    void setPictures(const QIcon &icon, QSize size = glyphSize);
    const PictureSet &pictures() const { return m_pictures; }

    // Which picture is shown now, and that picture.
    PictureState pictureState() const;
    QPixmap currentPicture() const;

    QPoint pictureOffset() const { return m_pictureOffset; }
    void setPictureOffset(QPoint offset);
    QPoint captionOffset() const { return m_captionOffset; }
    void setCaptionOffset(QPoint offset);
    std::optional<int> pictureLeft() const { return m_pictureLeft; }
    void setPictureLeft(std::optional<int> left);
    std::optional<int> captionLeft() const { return m_captionLeft; }
    void setCaptionLeft(std::optional<int> left);

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);

    // Where the picture and the caption are drawn when the button is not
    // pressed (pressed, both move one pixel right and down).
    QRect pictureRect() const;
    QRect captionRect() const;

    bool isHovered() const { return m_hovered; }

    QString hint() const { return hintOf(this); }
    void setHint(const QString &hint) { norvale::setHint(this, hint); }
    void setShowHintAsTooltip(bool show) { norvale::setShowHintAsTooltip(this, show); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void drawFrame(QPainter &painter) const;
    void setHovered(bool hovered);

    PictureSet m_pictures;
    QPoint m_pictureOffset;
    QPoint m_captionOffset;
    std::optional<int> m_pictureLeft;
    std::optional<int> m_captionLeft;
    QColor m_background = Qt::white;
    bool m_hovered = false;
};

} // namespace norvale
