/*
 * Hands out the update component from one of two sources: a pointer that a binary linking the
 * component registers through useLinkedUpdateComponent, or a shared module found by
 * updateModulePath and loaded by loadUpdateModule. updateComponent checks the registered pointer
 * first on every call, so registering one overrides a module that is already loaded.
 */
#include "shell/UpdateModule.h"

#include "shell/settings/SettingsLocation.h"
#include "update/ui/UpdateComponent.h"

#include "InstallLocation.h"
#include "ProductInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace norvale {

namespace {

const update::UpdateComponent *linkedComponent = nullptr;

using ComponentEntry = const update::UpdateComponent *(*)(int, const char *);

} // namespace

void useLinkedUpdateComponent(const update::UpdateComponent *component)
{
    linkedComponent = component;
}

const update::UpdateComponent *updateComponent(QString *error)
{
    if (linkedComponent)
        return linkedComponent;
    // Only a successful load is kept: a failed load leaves this null, so the next call tries to
    // load the module again and reports the reason again.
    static const update::UpdateComponent *loaded = nullptr;
    if (!loaded)
        loaded = loadUpdateModule(updateModulePath(QCoreApplication::applicationDirPath()), error);
    return loaded;
}

const update::UpdateComponent *loadUpdateModule(const QString &path, QString *error)
{
    QString reason;
    const update::UpdateComponent *component = nullptr;
    // Never unloaded (a QLibrary left alone keeps its library): the checker
    // and its windows run code from it until the program ends.
    QLibrary module(path);
    if (!module.load()) {
        reason = module.errorString();
    } else if (const auto entry =
                   reinterpret_cast<ComponentEntry>(module.resolve("norvale_update_component"))) {
        // The module gets the interface version and the product title, and returns null when it
        // does not match them.
        component = entry(update::UpdateComponent::interfaceVersion, product::title);
        if (!component)
            reason = QCoreApplication::translate("UpdateModule", "%1 belongs to another version of this program.")
                         .arg(QDir::toNativeSeparators(path));
    } else {
        reason = module.errorString();
    }
    // *error is written only on failure; after a success it is left as it was.
    if (!component && error)
        *error = reason;
    return component;
}

QString updateModulePath(const QString &programFolder)
{
    // Only a program run from the folder it was installed to looks in the installed module folder;
    // any other folder must hold the module itself.
    const QString folder =
        isSameRealFolder(programFolder, QString::fromUtf8(build::installedProgramFolder))
            ? QString::fromUtf8(build::installedModuleFolder)
            : programFolder;
    return QDir(folder).filePath(QStringLiteral("norvale-update.so"));
}

} // namespace norvale
