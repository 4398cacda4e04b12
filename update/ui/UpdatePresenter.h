// The update check as the user sees it: runs the checker's operations
// (update/check/UpdateChecker) and shows what they need: the wait window
// while a page, a signature or the read-me text is fetched, the progress
// window while a file downloads, the read-me window, the questions, the save
// dialog and the messages each outcome calls for. The windows open with
// show() (application modal, as the user has always seen them) when the
// checker announces a request and close when it announces the end; nothing
// here runs an event loop of its own. Each operation ends with finished(),
// once, as a Status; nothing here throws.
#pragma once

#include "platform/Result.h"
#include "update/check/UpdateChecker.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QDialog;

namespace norvale::update {

class DownloadProgressDialog;
class RequestWindow;

class UpdatePresenter : public QObject {
    Q_OBJECT
    // For a caller that knows the presenter only as a QObject (the program,
    // through the update module).
    Q_PROPERTY(QString homeUrl READ homeUrl)
    Q_PROPERTY(QFont uiFont READ uiFont)
public:
    // With a form as owner, uiFont follows that form's font (usesOwnerFont).
    explicit UpdatePresenter(QObject *owner = nullptr);
    ~UpdatePresenter() override;

    UpdateChecker &checker() { return *m_checker; }
    const UpdateChecker &checker() const { return *m_checker; }
    QString homeUrl() const { return m_checker->homeUrl(); }

    // While usesOwnerFont is true and the owner is a form, reading copies the
    // form's font first. Writing stores the font and ends usesOwnerFont.
    QFont uiFont();
    void setUiFont(const QFont &font);
    bool usesOwnerFont() const { return m_usesOwnerFont; }
    void setUsesOwnerFont(bool ownerFont) { m_usesOwnerFont = ownerFont; }

    // One operation at a time; a call while one runs is ignored. Each ends
    // with finished(), which may come before the call returns when no
    // request was needed. An error isUnforeseen() reports is left to the
    // caller's general message; every other one has had its boxes.

    // Fetches and reads the page under the wait window unless the checker is
    // active. Ok when the information is present.
    void getInfo();
    // The whole interactive update: asks, saves the file where the user
    // chooses, and starts it once its signature holds. Ok when the file was
    // downloaded.
    void getUpdate();
    // Downloads the offered file to fileName, or into the folder when the
    // path ends in a separator. Ok when the transfer succeeded.
    void downloadUpdate(const QString &fileName);
    // Offers and shows the read-me; fails when there was none, the
    // information was not available or the user declined.
    void displayReadMe(bool ask);
    bool isBusy() const { return m_busy; }

    // The windows while they are up.
    QDialog *waitWindow() const;
    DownloadProgressDialog *progressWindow() const;

signals:
    void finished(const norvale::Status &status);
    // For every block of a download, after the progress window has shown it;
    // the counts are 64-bit so that files beyond 2 GiB report correctly;
    // fileSize is 0 or less when the server announced no length.
    void downloadProgress(qint64 bytesReceived, qint64 fileSize);

private:
    using Then = std::function<void(const Status &)>;

    // The steps, each handing its end to then.
    void begin(const std::function<void(Then)> &operation);
    void info(Then then);
    void update(Then then);
    void updateDownloaded(const Status &download, Then then);
    void downloadTo(const QString &fileName, Then then);
    void downloadFile(const QString &url, const QString &fileName, const QString &caption,
                      Then then);
    void readMe(bool ask, Then then);
    // Fetches the read-me text and shows it in the read-me window.
    void showReadMeText(Then then);
    // Fetches the signature and starts the file when it holds; then gets
    // whether it started.
    void startVerified(const QString &path, const QString &fileUrl, const QString &runParams,
                       std::function<void(bool)> then);
    // Goes on with then once the checker's signal has come, once.
    template <typename Signal, typename Slot> void once(Signal signal, Slot slot)
    {
        connect(m_checker, signal, this, std::move(slot), Qt::SingleShotConnection);
    }

    // The checker's announcements.
    void requestStarted(Job *job, UpdateChecker::Request kind);
    void requestEnded(Job *job, UpdateChecker::Request kind);

    // The windows, built and not yet shown.
    std::unique_ptr<RequestWindow> createWaitWindow(const QString &text);
    std::unique_ptr<DownloadProgressDialog> createProgressWindow(const QString &caption);
    std::unique_ptr<QDialog> createReadMeWindow(const QByteArray &text);
    // Shows the window application modal; it goes when hidden by closeWindow.
    void openWindow(QDialog *window, Job *job);
    void closeWindow();

    UpdateChecker *m_checker; // a child
    QFont m_uiFont;
    bool m_usesOwnerFont = true;
    bool m_busy = false;
    QString m_downloadCaption; // the progress window's heading for the next download

    QPointer<QDialog> m_waitWindow;
    QPointer<DownloadProgressDialog> m_progressWindow;
    QPointer<QDialog> m_readMeWindow;
};

} // namespace norvale::update
