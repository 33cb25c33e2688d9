#pragma once
// The side of a program that a suite started (ChildProcess, on the suite's side): what
// it says to the suite, and the user it becomes where the suite plays another.
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

// One line on its standard output, at once: the suite reads it as it comes.
inline void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

// What it says of each warning: "warning TEXT"; every message goes to its standard
// error as well.
inline void sayWarnings() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg || type == QtCriticalMsg) say(qPrintable(QStringLiteral("warning ") + text));
        std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

// Started by a suite running as root, it becomes another user from here on, as that
// user's own start would be: started as root, it need not be reachable by them.
inline bool becomeUser(const char* name) {
    const passwd* user = ::getpwnam(name);
    return user && ::setgroups(0, nullptr) == 0 && ::setgid(user->pw_gid) == 0 && ::setuid(user->pw_uid) == 0;
}
