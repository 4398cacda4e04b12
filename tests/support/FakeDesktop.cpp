#include "tests/support/FakeDesktop.h"

namespace norvale::test {

FakeDesktop::FakeDesktop()
{
    setDesktop(this);
}

FakeDesktop::~FakeDesktop()
{
    setDesktop(nullptr);
}

// Resets answers, records and counters, but leaves onMessage as it is.
void FakeDesktop::clear()
{
    messageAnswers.clear();
    saveAnswers.clear();
    openAnswers.clear();
    openResults.clear();
    startResults.clear();
    messages.clear();
    saveDialogs.clear();
    openDialogs.clear();
    openedTargets.clear();
    startedPrograms.clear();
    beeps = 0;
    terminateRequests = 0;
}

MessageAnswer FakeDesktop::showMessage(const MessageRequest &request)
{
    messages.append(request);
    // The hook runs after the request is recorded, so it already finds it in messages.
    if (onMessage)
        onMessage(request);
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    // With no scripted answer the box takes its least committing choice: Yes/No gives No,
    // Yes/No/Cancel gives Cancel.
    switch (request.buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    }
    return MessageAnswer::Ok;
}

SaveDialogResult FakeDesktop::runSaveDialog(const SaveDialogRequest &request)
{
    saveDialogs.append(request);
    return saveAnswers.isEmpty() ? SaveDialogResult{} : saveAnswers.dequeue();
}

SaveDialogResult FakeDesktop::runOpenDialog(const OpenDialogRequest &request)
{
    openDialogs.append(request);
    return openAnswers.isEmpty() ? SaveDialogResult{} : openAnswers.dequeue();
}

bool FakeDesktop::openTarget(const QString &target)
{
    openedTargets.append(target);
    return openResults.isEmpty() ? true : openResults.dequeue();
}

void FakeDesktop::beep()
{
    ++beeps;
}

bool FakeDesktop::startProgram(const QString &program, const QStringList &arguments)
{
    startedPrograms.append({program, arguments});
    return startResults.isEmpty() ? true : startResults.dequeue();
}

void FakeDesktop::requestTerminate()
{
    ++terminateRequests;
}

} // namespace norvale::test
