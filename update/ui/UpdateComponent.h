// What the main window needs of the update component. The program loads the
// component from a module when "Check for New Version" is first chosen, so
// the network and signature libraries are not loaded before its first paint;
// tests and tools that link the component in hand it over directly.
#pragma once

#include <functional>

class QDialog;
class QFont;
class QObject;
class QString;
class QWidget;

namespace norvale::update {

struct UpdateComponent {
    // Raised whenever these entries change, so a program never uses a module
    // built for another layout of them.
    static constexpr int interfaceVersion = 2;

    // Shows an error the update check did not foresee (the program: its
    // general message).
    using ErrorReporter = std::function<void(const QString &message)>;

    // The program's update check (its presenter, with the checker in it),
    // configured as the program's own, with its windows in uiFont; owned by
    // owner.
    QObject *(*createChecker)(QObject *owner, const QFont &uiFont);
    // The update dialog over parent for a checker made by createChecker;
    // referralTag is appended to the page address; reportError gets what
    // the check did not foresee. The caller frees it.
    QDialog *(*createDialog)(QWidget *parent, QObject *checker, const QString &referralTag,
                             const ErrorReporter &reportError);
};

// The component's entries, from the update library linked into this binary.
const UpdateComponent &linkedUpdateComponent();

} // namespace norvale::update
