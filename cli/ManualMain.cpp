// norvale-loan-manual TEMPLATE OUTPUT: writes the manual page at build
// time, so that its options are the ones --help lists.
#include "cli/ManualPage.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: norvale-loan-manual TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    QFile in(arguments[1]);
    QFile out(arguments[2]);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fputs("norvale-loan-manual: cannot open the template or the output\n", stderr);
        return 1;
    }
    const QByteArray page = norvale::cli::manualPage(QString::fromUtf8(in.readAll())).toUtf8();
    return out.write(page) == page.size() && out.flush() ? 0 : 1;
}
