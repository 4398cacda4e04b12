// A scripted desktop for tests: records every request and answers from
// queues the test fills beforehand. Installs itself for its lifetime.
#pragma once

#include "platform/Desktop.h"

#include <QQueue>
#include <functional>
#include <QVector>

namespace norvale::test {

class FakeDesktop final : public Desktop {
public:
    struct StartedProgram {
        QString program;
        QStringList arguments;
    };

    FakeDesktop();
    ~FakeDesktop() override;

    // Answers, taken in order; when a queue is empty a message box answers
    // Ok (No for Yes/No, Cancel for Yes/No/Cancel), a save dialog is cancelled, "open" succeeds and
    // a program start succeeds.
    QQueue<MessageAnswer> messageAnswers;
    QQueue<SaveDialogResult> saveAnswers;
    // An open dialog is cancelled when this is empty.
    QQueue<SaveDialogResult> openAnswers;
    QQueue<bool> openResults;
    QQueue<bool> startResults;
    // Called while a message box "is up", with the request; lets a test look
    // at the program's state at that moment.
    std::function<void(const MessageRequest &)> onMessage;

    // What the program asked for.
    QVector<MessageRequest> messages;
    QVector<SaveDialogRequest> saveDialogs;
    QVector<OpenDialogRequest> openDialogs;
    QStringList openedTargets;
    QVector<StartedProgram> startedPrograms;
    int beeps = 0;
    int terminateRequests = 0;

    void clear();

    MessageAnswer showMessage(const MessageRequest &request) override;
    SaveDialogResult runSaveDialog(const SaveDialogRequest &request) override;
    SaveDialogResult runOpenDialog(const OpenDialogRequest &request) override;
    bool openTarget(const QString &target) override;
    void beep() override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    void requestTerminate() override;
};

} // namespace norvale::test
