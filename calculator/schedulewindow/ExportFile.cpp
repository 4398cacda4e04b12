#include "calculator/schedulewindow/ExportFile.h"

#include <QDir>
#include <QSaveFile>

namespace norvale::schedulewindow {

namespace {

// Passes writes on to the file and remembers any the file took only in
// part. The PDF writer never looks at what its writes return, and a full
// disk answers a write with a short count before it answers with an error.
class CheckedWrites : public QIODevice {
public:
    explicit CheckedWrites(QIODevice &target) : m_target(target) { open(QIODevice::WriteOnly); }

    bool failed() const { return m_failed; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_failed)
            return -1;
        if (m_target.write(data, length) != length) {
            m_failed = true;
            setErrorString(m_target.errorString().isEmpty()
                               ? QStringLiteral("The disk took only part of the file.")
                               : m_target.errorString());
            return -1;
        }
        return length;
    }

private:
    QIODevice &m_target;
    bool m_failed = false;
};

} // namespace

bool writeExportFile(const QString &path, const std::function<bool(QIODevice &)> &writer,
                     QString *error)
{
    const auto fail = [&](const QString &what) {
        if (error)
            *error = QStringLiteral("The schedule could not be saved as\n%1\n\n%2")
                         .arg(QDir::toNativeSeparators(path), what);
        return false;
    };
    QSaveFile file(path);
    // Unbuffered, so that a refused write shows at once and not at a flush
    // whose short count nobody hears of.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    CheckedWrites checked(file);
    if (!writer(checked) || checked.failed()) {
        const QString reason = checked.errorString();
        file.cancelWriting();
        return fail(reason.isEmpty() ? QStringLiteral("Writing the file failed.") : reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace norvale::schedulewindow
