// A Qt generic plugin that a test loads into the real program
// (QT_QPA_GENERIC_PLUGINS=norvalecloseonshow): it writes the title of every
// top-level window to standard error when the window first appears, then
// closes that window the way its close box does, so the program ends by its
// own closing path with nothing changed in it.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

class CloseOnShow : public QObject {
public:
    CloseOnShow() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window || !window->isTopLevel() || !window->isExposed() || m_seen.contains(window))
            return false;
        m_seen.insert(window);
        std::fprintf(stderr, "shown window: %s\n", qPrintable(window->title()));
        std::fflush(stderr);
        // After the event: the window finishes showing before it is asked to close.
        QTimer::singleShot(0, window, [window = QPointer<QWindow>(window)] {
            if (window)
                window->close();
        });
        return false;
    }

private:
    QSet<QObject *> m_seen;
};

} // namespace

class CloseOnShowPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "CloseOnShowPlugin.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        return key.compare(QLatin1String("norvalecloseonshow"), Qt::CaseInsensitive) == 0
                   ? new CloseOnShow
                   : nullptr;
    }
};

#include "CloseOnShowPlugin.moc"
