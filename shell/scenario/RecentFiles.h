// The scenario files opened or saved last, newest first, at most eight. They
// are kept in a file of their own in the user's configuration folder, one
// path a line, never in the program's settings file.
#pragma once

#include <QString>
#include <QStringList>

namespace norvale::scenario {

class RecentFiles {
public:
    // file: where the list is kept; empty keeps it in memory only.
    explicit RecentFiles(QString file);

    // The standard place: <config>/norvale-loan-calculator/recent-scenarios.
    static QString standardFile();
    static constexpr int maxFiles = 8;

    const QStringList &paths() const { return m_paths; }
    // Puts path first (moving it when listed) and writes the list.
    void add(const QString &path);
    // Takes a path off the list (a file that is gone) and writes the list.
    void remove(const QString &path);
    void clear();

private:
    void read();
    void write() const;

    QString m_file;
    QStringList m_paths;
};

} // namespace norvale::scenario
