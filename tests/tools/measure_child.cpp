// ink_measure RESULT AS_LIMIT KILL_AFTER PROGRAM ARGS...: runs PROGRAM with its address space
// limited to AS_LIMIT bytes (0: unlimited), killing it after KILL_AFTER seconds, and writes
// "exit-code cpu-seconds peak-kilobytes killed" to RESULT, as the operating system measured them.
// Being small, it does not lend the child a large resident set of its own.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    if (argc < 5) return 2;
    const unsigned long long limit = std::strtoull(argv[2], nullptr, 10);
    const long killAfter = std::strtol(argv[3], nullptr, 10);
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        if (limit != 0) {
            const rlimit bytes{limit, limit};
            setrlimit(RLIMIT_AS, &bytes);
        }
        execv(argv[4], argv + 4);
        _exit(127);
    }
    int status = 0, killed = 0;
    rusage usage{};
    const time_t deadline = time(nullptr) + killAfter;
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (!killed && time(nullptr) > deadline) {
            kill(pid, SIGKILL);
            killed = 1;
        }
        usleep(2000);
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 +
                       usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
    FILE* out = std::fopen(argv[1], "w");
    if (!out) return 2;
    std::fprintf(out, "%d %.3f %ld %d\n", code, cpu, usage.ru_maxrss, killed);
    std::fclose(out);
    return 0;
}
