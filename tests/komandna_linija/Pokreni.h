#pragma once

// The program run as a process, where no window system exists, with what
// it printed and its exit status.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

struct Ishod {
    int status = -1;
    std::string izlaz;
    std::string greske;
};

inline Ishod Pokreni(const QStringList& argumenti, const QString& folder = QString(),
                     const QString& program = QStringLiteral(ARITMETIKA)) {
    QProcessEnvironment okruzenje = QProcessEnvironment::systemEnvironment();
    for (const char* promenljiva : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        okruzenje.remove(QString::fromLatin1(promenljiva));
    }
    QProcess proces;
    proces.setProcessEnvironment(okruzenje);
    proces.setWorkingDirectory(folder);
    proces.start(program,
                 program == QStringLiteral(ARITMETIKA)
                     ? argumenti
                     : QStringList{argumenti.front(), argumenti.at(1), QStringLiteral(ARITMETIKA)} +
                           argumenti.mid(2));
    if (!proces.waitForFinished(60000) || proces.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "the program did not finish: " << proces.errorString().toStdString();
        return {};
    }
    return {proces.exitCode(), proces.readAllStandardOutput().toStdString(),
            proces.readAllStandardError().toStdString()};
}

// The usage line that follows a usage error's message.
inline const std::string Upotreba = "Upotreba: " ARITMETIKA " [opcije] A OP B\n";
