// The update dialog: checks the maker's update page through the main
// window's update checker, shows the installed and the offered version,
// and offers a newer one. Created anew for each opening; the opener frees it.
// An error the update check did not foresee (a page date that does not
// read, a download file that cannot be created) leaves by unexpectedError,
// for the opener to report with its general message. The hourglass shows
// while a step runs; the dialog runs no event loop of its own.
#pragma once

#include "platform/CentredDialog.h"
#include "platform/Result.h"

#include <QPointer>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace norvale {

namespace update {
class UpdatePresenter;
}

class UpdateDialog : public CentredDialog {
    Q_OBJECT
public:
    // presenter is the main window's update check (not owned); referralTag
    // is appended to the page address.
    UpdateDialog(QWidget *parent, update::UpdatePresenter *presenter, const QString &referralTag);
    ~UpdateDialog() override;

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
    // The steps start the presenter's operation; its end comes to
    // stepFinished, which shows it.
    void checkUpdate();
    void retrieveUpdate();
    void stepFinished(const Status &status);
    void showInformation();
    // The version label shows a newer version than the installed one.
    bool isUpdateAvailable() const;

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

    QPointer<update::UpdatePresenter> m_presenter;
    enum class Step { None, Check, Retrieve };
    Step m_step = Step::None;
    bool m_activatedOnce = false;
};

} // namespace norvale
