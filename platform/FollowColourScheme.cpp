#include "platform/FollowColourScheme.h"

#include "platform/ColourScheme.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace norvale::scheme {

namespace {

bool isBackgroundRole(QPalette::ColorRole role)
{
    switch (role) {
    case QPalette::Window:
    case QPalette::Base:
    case QPalette::Button:
    case QPalette::AlternateBase:
    case QPalette::ToolTipBase: return true;
    default: return false;
    }
}

// The widget's palette less the roles it only has from its parent. Setting
// a palette makes every role it carries the widget's own; a role that merely
// came from the parent would then keep the old scheme's colour after the
// parent's changes.
QPalette withoutInherited(const QWidget *widget)
{
    QPalette palette = widget->palette();
    const QWidget *parent = widget->parentWidget();
    // A window takes nothing from the widget that owns it.
    if (!parent || widget->isWindow())
        return palette;
    const QPalette &inherited = parent->palette();
    QPalette::ResolveMask mask = palette.resolveMask();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            // QPalette keeps one bit a role for each group, group after group.
            if (inherited.isBrushSet(g, r) && inherited.brush(g, r) == palette.brush(g, r))
                mask &= ~(QPalette::ResolveMask(1) << (role + QPalette::NColorRoles * group));
        }
    palette.setResolveMask(mask);
    return palette;
}

// One role a widget fixes: to a light-scheme colour, or to another role of
// the application palette.
struct Fixed {
    QPalette::ColorRole role = QPalette::Window;
    QColor light;
    std::optional<QPalette::ColorRole> from;
    std::optional<QColor> dark; // the palette's own colour with a light palette
};

// Watches one widget for changes of scheme: its fixed colours and the
// callbacks of followScheme() live here.
class SchemeWatcher : public QObject {
public:
    explicit SchemeWatcher(QWidget *widget) : QObject(widget), m_widget(widget)
    {
        setObjectName(QStringLiteral("colourSchemeWatcher"));
        widget->installEventFilter(this);
    }

    static SchemeWatcher *of(QWidget *widget)
    {
        for (QObject *child : widget->children())
            if (auto *watcher = dynamic_cast<SchemeWatcher *>(child))
                return watcher;
        return new SchemeWatcher(widget);
    }

    void setColour(QPalette::ColorRole role, Fixed colour)
    {
        const auto known = std::find_if(m_colours.begin(), m_colours.end(),
                                        [role](const Fixed &fixed) { return fixed.role == role; });
        colour.role = role;
        if (known != m_colours.end())
            *known = colour;
        else
            m_colours.append(colour);
        applyColours();
    }

    void follow(std::function<void()> apply) { m_callbacks.push_back(std::move(apply)); }

    // Top-level windows hear of a new application palette through
    // ApplicationPaletteChange, the widgets in them through the PaletteChange
    // that follows, as does this watcher's own setting of colours: that one,
    // and any repeat, finds the palette already applied.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_widget && !m_applying &&
            (type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange ||
             type == QEvent::ThemeChange) &&
            (type == QEvent::ThemeChange || QGuiApplication::palette() != m_appliedFor))
            schemeChanged();
        return false;
    }

private:
    void applyColours()
    {
        m_applying = true;
        m_appliedFor = QGuiApplication::palette();
        QPalette palette = withoutInherited(m_widget);
        const QPalette application = QGuiApplication::palette();
        for (const Fixed &fixed : m_colours) {
            if (fixed.from)
                palette.setColor(fixed.role, application.color(*fixed.from));
            else if (fixed.dark)
                palette.setColor(fixed.role,
                                 isDark(application) ? *fixed.dark : application.color(fixed.role));
            else
                palette.setColor(fixed.role, isBackgroundRole(fixed.role) ? background(fixed.light)
                                                                          : text(fixed.light));
        }
        m_widget->setPalette(palette);
        m_applying = false;
    }

    // Runs inside Qt's event delivery: nothing may leave it.
    void schemeChanged() noexcept
    {
        try {
            m_appliedFor = QGuiApplication::palette();
            if (!m_colours.isEmpty())
                applyColours();
            for (const auto &apply : m_callbacks)
                apply();
        } catch (const std::exception &error) {
            m_applying = false;
            qWarning("colour scheme change: %s", error.what());
        } catch (...) {
            m_applying = false;
            qWarning("colour scheme change failed");
        }
    }

    QWidget *m_widget;
    QList<Fixed> m_colours;
    QPalette m_appliedFor = QGuiApplication::palette();
    bool m_applying = false;
    std::vector<std::function<void()>> m_callbacks;
};

} // namespace

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &light)
{
    SchemeWatcher::of(widget)->setColour(role, {role, light, std::nullopt, std::nullopt});
}

void setColourFromRole(QWidget *widget, QPalette::ColorRole role, QPalette::ColorRole from)
{
    SchemeWatcher::of(widget)->setColour(role, {role, QColor(), from, std::nullopt});
}

void setDarkSchemeColour(QWidget *widget, QPalette::ColorRole role, const QColor &dark)
{
    SchemeWatcher::of(widget)->setColour(role, {role, QColor(), std::nullopt, dark});
}

void followScheme(QWidget *widget, std::function<void()> apply)
{
    SchemeWatcher::of(widget)->follow(std::move(apply));
}

} // namespace norvale::scheme
