// Where the Compare Offers window opens: below and right of its owner,
// whole on the owner's screen, title bar and borders included, and moved
// whole again once the window manager has given it its own frame.
#include "windows/offers/CompareOffersWindow.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace norvale::offerswindow {

void CompareOffersWindow::showOver(QWidget *owner)
{
    if (!isVisible() && owner) {
        // Below and right of the owner, but whole on its screen, title bar
        // included: on a small screen no larger than the room there is (the
        // figures scroll). All in client rectangles, the owner's window
        // frame taken as this window's too.
        const QRect inner = owner->geometry();
        const QRect outer = owner->frameGeometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        QRect placed(inner.topLeft() + QPoint(40, 40), size());
        if (const QScreen *screen = owner->screen()) {
            const QRect room = screen->availableGeometry().marginsRemoved(frame);
            resize(placed.size().boundedTo(room.size()));
            // The window may stay larger than asked (its minimum size, with
            // a large font): place what it is.
            placed.setSize(size().expandedTo(minimumSizeHint()));
            placed.moveRight(std::min(placed.right(), room.right()));
            placed.moveBottom(std::min(placed.bottom(), room.bottom()));
            placed.moveLeft(std::max(placed.left(), room.left()));
            placed.moveTop(std::max(placed.top(), room.top()));
        }
        setGeometry(placed);
        // This window has a frame of its own (openbox adds a resize handle at
        // the foot of a window that can be resized, 5 px where the owner has
        // 1): once framed and active, it is measured and moved whole.
        m_checkFrame = true;
        QTimer::singleShot(500, this, [this] { keepWholeOnScreen(); });
    }
    show();
    raise();
    activateWindow();
}

QRect CompareOffersWindow::keptWhole(const QRect &client, const QRect &frame, const QRect &room)
{
    const QMargins border(client.left() - frame.left(), client.top() - frame.top(),
                          frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect inside = room.marginsRemoved(border);
    QRect placed(client.topLeft(), client.size().boundedTo(inside.size()));
    placed.moveRight(std::min(placed.right(), inside.right()));
    placed.moveBottom(std::min(placed.bottom(), inside.bottom()));
    placed.moveLeft(std::max(placed.left(), inside.left()));
    placed.moveTop(std::max(placed.top(), inside.top()));
    return placed;
}

void CompareOffersWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        keepWholeOnScreen();
}

void CompareOffersWindow::keepWholeOnScreen()
{
    if (!m_checkFrame || !isVisible() || !screen())
        return;
    m_checkFrame = false;
    const QRect placed = keptWhole(geometry(), frameGeometry(), screen()->availableGeometry());
    if (placed != geometry())
        setGeometry(placed);
}

} // namespace norvale::offerswindow
