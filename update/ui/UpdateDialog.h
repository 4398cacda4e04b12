// The update dialog: checks the maker's update page through the main
// window's update component, shows the installed and the offered version,
// and offers a newer one. Created anew for each opening; the opener frees it.
#pragma once

#include "CentredDialog.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace norvale {

namespace update {
class TWebFileInfo;
}

class TfrmUpdate : public CentredDialog {
    Q_OBJECT
public:
    // webFileInfo is the main window's update component (not owned);
    // referralTag is appended to the page address; centerForm places the
    // dialog over the main window.
    TfrmUpdate(QWidget *parent, update::TWebFileInfo *webFileInfo, const QString &referralTag,
               std::function<void(QWidget *)> centerForm);

    // "http://" + the maker's host + "/kelvomo.htm".
    static QString updatePageAddress();

    void CheckUpdate();
    // The version label shows a newer version than "1.00".
    bool IsUpdateAvailable() const;
    void RetrieveUpdate();
    void CloseUpdateCenter();

    QFrame *Panel1 = nullptr;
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

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate(const QString &referralTag, const std::function<void(QWidget *)> &centerForm);
    void createLabels();
    void createButtons();

    QPointer<update::TWebFileInfo> m_webFileInfo;
    bool m_activatedOnce = false;
};

// The update dialog while it is open.
extern QPointer<TfrmUpdate> frmUpdate;

} // namespace norvale
