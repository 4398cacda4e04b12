// Where the read-me window and its controls go, from the screen's size.
#pragma once

#include <QRect>
#include <QSize>

namespace norvale::update {

struct ReadMeLayout {
    QSize window; // four fifths of the screen each way, rounded down
    QRect memo;
    QRect button;
};

ReadMeLayout readMeLayout(QSize screen);

} // namespace norvale::update
