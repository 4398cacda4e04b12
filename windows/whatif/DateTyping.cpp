#include "windows/whatif/DateTyping.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace norvale::whatif {

namespace {

class WholeDateTyping : public QObject {
public:
    explicit WholeDateTyping(QDateEdit *edit) : QObject(edit), m_edit(edit) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.size() != 1 || typed.front().isSpace() || !typed.front().isPrint()) {
            m_digitSection = -1;
            return false;
        }
        if (!typed.front().isDigit()) {
            // A separator after a section that its last digit already
            // completed: the box has moved on, and must not move again.
            const bool movedOn =
                m_digitSection >= 0 && m_edit->currentSectionIndex() != m_digitSection;
            m_digitSection = -1;
            return movedOn;
        }
        const QLineEdit *text = m_edit->findChild<QLineEdit *>();
        if (text && text->hasSelectedText() && text->selectedText() == text->text())
            m_edit->setSelectedSection(m_edit->sectionAt(0));
        m_digitSection = m_edit->currentSectionIndex();
        return false;
    }

private:
    QDateEdit *m_edit;
    // The section the last digit was typed into; -1 after any other key.
    int m_digitSection = -1;
};

} // namespace

void acceptWholeDatesTyped(QDateEdit *edit)
{
    edit->installEventFilter(new WholeDateTyping(edit));
}

} // namespace norvale::whatif
