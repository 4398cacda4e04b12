// A small file system of its own (a tmpfs) mounted over a temporary folder
// for the life of the object, so that a test can make the system itself
// refuse a write for want of space, exactly as a full disk does. Mounting
// needs root (as the tests run in CI); elsewhere the tests that need it skip
// themselves and say why (REQUIRE_SMALL_FILE_SYSTEM).
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace norvale::test {

class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 sizeBytes = 256 * 1024);
    ~SmallFileSystem(); // unmounts; whatever lies in it goes with it
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    // Why it is not mounted.
    QString whyNot() const { return m_whyNot; }
    static bool canMount(); // only root may mount

    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Takes every free byte with a filler file; true when the file system
    // then refuses even one byte more.
    bool fill();
    // Removes the filler: the space is free again.
    void release();
    // The filler's name in path(), for tests that list the folder.
    static QString fillerName();

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_whyNot;
};

} // namespace norvale::test

// Skips the test where it cannot mount (not root) and fails it where it
// should and could not.
#define REQUIRE_SMALL_FILE_SYSTEM(fileSystem)                                                      \
    do {                                                                                           \
        if (!norvale::test::SmallFileSystem::canMount())                                           \
            QSKIP("a real full disk needs a tmpfs of its own, and mounting one needs root "        \
                  "(the tests run as root in CI); the injected failures cover this elsewhere");    \
        QVERIFY2((fileSystem).isMounted(), qPrintable((fileSystem).whyNot()));                     \
    } while (false)
