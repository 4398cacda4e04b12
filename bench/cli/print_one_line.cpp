// The baseline of norvale-loan's start: a bare QtCore program that makes
// its application object and prints one line.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::fputs("payment: 786.70\n", stdout);
    return 0;
}
