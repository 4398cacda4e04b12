#include "AtomicFileWrite.h"

#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace norvale {

namespace {

SaveStepFault &faultHook()
{
    static SaveStepFault hook;
    return hook;
}

bool failsAt(SaveStep step)
{
    const SaveStepFault &hook = faultHook();
    return hook && hook(step);
}

// The rename lives in the folder's entry list: sync the folder too, so the
// new file survives a power cut once the save has reported success.
void syncFolderOf(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

bool writePart(QSaveFile &file, SaveStep step, QByteArrayView part)
{
    if (failsAt(step) || file.write(part.data(), part.size()) != part.size()) {
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

void setSaveStepFaultForTesting(SaveStepFault fault)
{
    faultHook() = std::move(fault);
}

bool writeFileAtomically(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Never fall back to writing the file in place.
    file.setDirectWriteFallback(false);
    if (failsAt(SaveStep::OpenTemporary) || !file.open(QIODevice::WriteOnly))
        return false;
    const QByteArrayView all(content);
    const qsizetype half = all.size() / 2;
    if (!writePart(file, SaveStep::WriteFirstHalf, all.first(half)) ||
        !writePart(file, SaveStep::WriteSecondHalf, all.sliced(half)))
        return false;
    if (failsAt(SaveStep::Replace)) {
        file.cancelWriting();
        return false;
    }
    // commit() syncs the temporary file to disk before the rename.
    if (!file.commit())
        return false;
    syncFolderOf(path);
    return true;
}

} // namespace norvale
