// One running "instance" for the instance-lock tests: takes the lock in the folder given as the
// first argument, prints "first" or "second", and holds the lock until its standard input closes
// or it is killed.
#include "shell/services/instancelock.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quintaro")); // as the program names itself
    if (argc < 2)
        return 2;
    shell::TInstanceLock lock(QString::fromLocal8Bit(argv[1]));
    std::cout << (lock.AcquireFirst() ? "first" : "second") << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
