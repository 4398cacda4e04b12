/*
 * Supplies the linked-in UpdateComponent entries. The checker entry builds a presenter, configures
 * its checker as the program's own and points it at the update page. The dialog entry builds an
 * UpdateDialog for that presenter and routes the dialog's unexpected errors to the reporter.
 */
#include "update/ui/UpdateComponent.h"

#include "update/ui/ProgramConfiguration.h"
#include "update/ui/UpdateDialog.h"
#include "update/ui/UpdatePresenter.h"

#include <QFont>

namespace norvale::update {

namespace {

QObject *createChecker(QObject *owner, const QFont &uiFont)
{
    auto *presenter = new UpdatePresenter(owner);
    presenter->setObjectName(QStringLiteral("WebFileInfo"));
    configureAsProgram(presenter->checker());
    presenter->checker().setHomeUrl(UpdateDialog::updatePageAddress());
    presenter->setUiFont(uiFont);
    return presenter;
}

QDialog *createDialog(QWidget *parent, QObject *checker, const QString &referralTag,
                      const UpdateComponent::ErrorReporter &reportError)
{
    // qobject_cast yields null for an object that is not an UpdatePresenter. The dialog then shows
    // only the installed version and never runs a check.
    auto *dialog = new UpdateDialog(parent, qobject_cast<UpdatePresenter *>(checker), referralTag);
    if (reportError)
        QObject::connect(dialog, &UpdateDialog::unexpectedError, dialog, reportError);
    return dialog;
}

} // namespace

const UpdateComponent &linkedUpdateComponent()
{
    // Built once, on first call, and shared by every caller afterwards.
    static const UpdateComponent component{createChecker, createDialog};
    return component;
}

} // namespace norvale::update
