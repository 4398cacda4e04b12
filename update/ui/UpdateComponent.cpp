#include "update/ui/UpdateComponent.h"

#include "update/ui/ProgramConfiguration.h"
#include "update/ui/UpdateChecker.h"
#include "update/ui/UpdateDialog.h"

#include <QFont>

namespace norvale::update {

namespace {

QObject *createChecker(QObject *owner, const QFont &uiFont)
{
    auto *checker = new UpdateChecker(owner);
    checker->setObjectName(QStringLiteral("WebFileInfo"));
    configureAsProgram(*checker);
    checker->setHomeUrl(UpdateDialog::updatePageAddress());
    checker->setUiFont(uiFont);
    return checker;
}

QDialog *createDialog(QWidget *parent, QObject *checker, const QString &referralTag,
                      const UpdateComponent::ErrorReporter &reportError)
{
    auto *dialog = new UpdateDialog(parent, qobject_cast<UpdateChecker *>(checker), referralTag);
    if (reportError)
        QObject::connect(dialog, &UpdateDialog::unexpectedError, dialog, reportError);
    return dialog;
}

} // namespace

const UpdateComponent &linkedUpdateComponent()
{
    static const UpdateComponent component{createChecker, createDialog};
    return component;
}

} // namespace norvale::update
