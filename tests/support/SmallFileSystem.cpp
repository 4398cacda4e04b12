/*
 * Mounts a tmpfs of the requested size over a QTemporaryDir, so a test can meet a real ENOSPC. The
 * constructor stops at the first step that fails and keeps the reason in m_whyNot. fill() takes
 * every free byte with a filler file and proves the system refuses more; release() deletes the
 * filler. The destructor detaches the mount, and the folder's contents with it.
 */
#include "tests/support/SmallFileSystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace norvale::test {

QString SmallFileSystem::fillerName()
{
    return QStringLiteral(".filler");
}

bool SmallFileSystem::canMount()
{
    return ::geteuid() == 0;
}

SmallFileSystem::SmallFileSystem(qint64 sizeBytes)
{
    if (!m_folder.isValid()) {
        m_whyNot = QStringLiteral("no temporary folder: %1").arg(m_folder.errorString());
        return;
    }
    if (!canMount()) {
        m_whyNot = QStringLiteral("mounting a tmpfs needs root");
        return;
    }
    const QByteArray folder = QFile::encodeName(m_folder.path());
    // With the default 256 * 1024 the options read size=262144,mode=0777.
    const QByteArray options = "size=" + QByteArray::number(sizeBytes) + ",mode=0777";
    if (::mount("norvale-test", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        m_whyNot = QStringLiteral("mount of a tmpfs on %1 failed: %2")
                       .arg(m_folder.path(), qt_error_string(errno));
        return;
    }
    m_mounted = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH unmounts lazily, so a file still open in the test does not make the unmount fail
    // as busy.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

bool SmallFileSystem::fill()
{
    if (!m_mounted)
        return false;
    const QByteArray name = QFile::encodeName(filePath(fillerName()));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    // Big blocks first, then single bytes for whatever a block no longer fits.
    for (qsizetype size : {block.size(), qsizetype(1)}) {
        while (::write(fd, block.constData(), size) > 0) {
        }
    }
    // errno is read right after the last failed write, before close can change it; any failure
    // other than ENOSPC counts as not full.
    const bool full = errno == ENOSPC;
    ::close(fd);
    // Proof: a new file cannot take one byte.
    const QByteArray probeName = QFile::encodeName(filePath(QStringLiteral(".probe")));
    const int probe = ::open(probeName.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // Refused only when the probe was created and its one-byte write then failed with ENOSPC; a
    // probe that could not be opened counts as not refused.
    const bool refused = probe >= 0 && ::write(probe, "x", 1) < 0 && errno == ENOSPC;
    if (probe >= 0)
        ::close(probe);
    ::unlink(probeName.constData());
    return full && refused;
}

void SmallFileSystem::release()
{
    QFile::remove(filePath(fillerName()));
}

} // namespace norvale::test
