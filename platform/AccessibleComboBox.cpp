#include "platform/AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace norvale {

namespace {

// Otherwise what Qt's does: the dropped-down rows (and the edit box of an
// editable list) as children, the edit box holding the focus, and one
// action that drops the list down or closes it.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox), m_list(list)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // A list not (yet) given a name is announced by its text, as Qt does.
        if (kind == QAccessible::Value ||
            (kind == QAccessible::Name && m_list->accessibleName().isEmpty()))
            return m_list->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return m_list->lineEdit() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(m_list->view());
        if (index == 1 && m_list->lineEdit())
            return QAccessible::queryAccessibleInterface(m_list->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == m_list->view())
            return 0;
        if (m_list->lineEdit() && child->object() == m_list->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QLineEdit *edit = m_list->lineEdit();
        if (!edit)
            return nullptr;
        const QRect area(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        return area.contains(x, y) ? child(1) : nullptr;
    }
    // An editable list is the focus proxy of its edit box, where the caret is.
    QAccessibleInterface *focusChild() const override
    {
        return m_list->lineEdit() ? child(1) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (m_list->view()->isVisible())
            m_list->hidePopup();
        else
            m_list->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *m_list;
};

QAccessibleInterface *comboBoxAccessible(const QString &, QObject *object)
{
    if (auto *list = qobject_cast<QComboBox *>(object))
        return new ComboBoxAccessible(list);
    return nullptr;
}

} // namespace

void announceComboBoxesByName()
{
    static const bool installed = [] {
        QAccessible::installFactory(comboBoxAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace norvale
