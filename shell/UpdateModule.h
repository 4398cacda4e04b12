// Where the main window gets its update component: from a binary that links
// it in and hands it over, else from the module beside the program, loaded
// the first time it is asked for and kept loaded.
#pragma once

#include <QString>

namespace norvale {

namespace update {
struct UpdateComponent;
}

// Makes component (linked into this binary) the one to use, so the module is
// never loaded; null goes back to the module.
void useLinkedUpdateComponent(const update::UpdateComponent *component);

// The component, loading the module on the first call; null when it cannot
// be had, with the reason in *error.
const update::UpdateComponent *updateComponent(QString *error = nullptr);

// Loads the module at path and returns its component; null when it cannot be
// loaded or was built with another version, with the reason in *error.
const update::UpdateComponent *loadUpdateModule(const QString &path, QString *error = nullptr);

// The module's file for a program run from programFolder: an installed
// program's lies in the private library folder it was installed with, a
// copy elsewhere (a build, a USB stick) finds it beside itself.
QString updateModulePath(const QString &programFolder);

} // namespace norvale
