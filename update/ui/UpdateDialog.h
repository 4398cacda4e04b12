// The update dialog: checks the maker's update page through the main
// window's update checker, shows the installed and the offered version,
// and offers a newer one. Created anew for each opening; the opener frees it.
// An error the update check did not foresee (a page date that does not
// read, a download file that cannot be created) leaves by unexpectedError,
// for the opener to report with its general message.
#pragma once

#include "platform/CentredDialog.h"

#include <QPointer>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace norvale {

namespace update {
class UpdateChecker;
}

class UpdateDialog : public CentredDialog {
    Q_OBJECT
public:
    // updateChecker is the main window's update checker (not owned);
    // referralTag is appended to the page address.
    UpdateDialog(QWidget *parent, update::UpdateChecker *updateChecker, const QString &referralTag);

    // "http://" + the maker's host + "/kelvomo.htm".
    static QString updatePageAddress();

signals:
    void unexpectedError(const QString &message);

protected:
    bool event(QEvent *event) override;

private:
    void showInstalledVersion(const QString &referralTag);
    void createLabels();
    void createButtons();
    void checkUpdate();
    // The version label shows a newer version than the installed one.
    bool isUpdateAvailable() const;
    void retrieveUpdate();
    // Runs a button's or the activation's step; whatever it throws leaves
    // by unexpectedError, never through Qt.
    template <typename Step> void runStep(Step step);

    QFrame *m_panel = nullptr;
    QLabel *lblApplicationName = nullptr;
    QLabel *lblDeveloper = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblReadMe = nullptr;
    QLabel *lblURL = nullptr;
    QLabel *lblCurrentVersion = nullptr;
    QLabel *lblCurrentCompileDate = nullptr;
    QLabel *lblUpdateStatus = nullptr;
    QLabel *lblUpdateUrl = nullptr;
    QPushButton *btnCheckForUpdate = nullptr;
    QPushButton *btnRetrieveUpdate = nullptr;
    QPushButton *btnClose = nullptr;

    QPointer<update::UpdateChecker> m_updateChecker;
    bool m_activatedOnce = false;
};

} // namespace norvale
