// The screen a widget benchmark draws on: a virtual X display of a real screen's size when
// Xvfb can be started, because the offscreen platform shows a smaller part of a scrolled
// canvas and so paints less than a user's screen does; offscreen otherwise. An explicit
// QT_QPA_PLATFORM (or a DISPLAY already set, with ZP_BENCH_DISPLAY=existing) is kept.
// Made before the QApplication; says on standard output which it is.
#pragma once

#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

class ZPBenchmarkDisplay {
public:
    static constexpr const char* screen = "1600x1000x24";

    ZPBenchmarkDisplay() {
        if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            std::printf("display: QT_QPA_PLATFORM=%s, as set\n",
                        qgetenv("QT_QPA_PLATFORM").constData());
        } else if (qgetenv("ZP_BENCH_DISPLAY") == "existing" &&
                   !qEnvironmentVariableIsEmpty("DISPLAY")) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            std::printf("display: the X display %s, as set\n", qgetenv("DISPLAY").constData());
        } else if (startXvfb()) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            std::printf("display: Xvfb %s, screen %s\n", qgetenv("DISPLAY").constData(), screen);
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            std::printf("display: offscreen (Xvfb could not be started): the canvas shows less "
                        "than on a screen\n");
        }
        std::fflush(stdout);
    }
    ~ZPBenchmarkDisplay() {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
    }
    ZPBenchmarkDisplay(const ZPBenchmarkDisplay&) = delete;
    ZPBenchmarkDisplay& operator=(const ZPBenchmarkDisplay&) = delete;

private:
    // Xvfb picks a free display itself and writes its number into the pipe once it
    // accepts connections.
    bool startXvfb() {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            return false;
        }
        if (pid == 0) {
            ::close(fds[0]);
            // Goes with the benchmark however it ends (a closed pipe, a timeout).
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            char fd[16];
            std::snprintf(fd, sizeof fd, "%d", fds[1]);
            // Its messages would mix with the benchmark's table.
            if (FILE* null = std::fopen("/dev/null", "w"))
                ::dup2(::fileno(null), STDERR_FILENO);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char number[32] = {};
        size_t length = 0;
        while (length + 1 < sizeof number) {
            // A server that never gets ready (or whose helpers keep the pipe open after it
            // died) must not hold the benchmark up.
            pollfd ready{fds[0], POLLIN, 0};
            if (::poll(&ready, 1, 10000) <= 0)
                break;
            const ssize_t n = ::read(fds[0], number + length, sizeof number - 1 - length);
            if (n <= 0)
                break;
            length += size_t(n);
            if (std::memchr(number, '\n', length) != nullptr)
                break;
        }
        ::close(fds[0]);
        const int display = std::atoi(number);
        if (length == 0 || number[0] < '0' || number[0] > '9') {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            return false;
        }
        server_ = pid;
        qputenv("DISPLAY", ":" + QByteArray::number(display));
        return true;
    }

    pid_t server_ = -1;
};
