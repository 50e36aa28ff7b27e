/*
 * Runs a program as a child process and collects its exit status and both output streams for the
 * tests to inspect. RunProcess spawns the program with standard output and standard error
 * redirected into two fresh temporary files, waits for it, then reads the files and deletes them.
 * RunMeasured runs a separate helper program through RunProcess, passing it a result file, the
 * limits and the target command line. It then parses the child's status, processor time, peak
 * memory and killed flag from what the helper wrote to that file.
 */
#include "run_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

extern char** environ;

namespace ink {

namespace {
// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment) {
    // mkstemp replaces the six X's and creates the file, so each call gets names of its own.
    char outPath[] = "/tmp/ink_out_XXXXXX";
    char errPath[] = "/tmp/ink_err_XXXXXX";
    const int outFd = mkstemp(outPath), errFd = mkstemp(errPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's descriptors 1 and 2 become the two files, so its output is kept apart from the
    // test's own.
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // Given entries come first, and an inherited entry is kept only if no given entry has the same
    // name.
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const bool replaced = std::any_of(environment.begin(), environment.end(), [&](auto& o) {
            const size_t eq = o.find('=');
            // Names are compared with their '=', so a given LC_ALL=C.UTF-8 replaces an inherited
            // LC_ALL entry but not one named LC_ALL_X.
            return entry.substr(0, entry.find('=') + 1) == std::string_view(o).substr(0, eq + 1);
        });
        if (!replaced) envp.push_back(*e);
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    ProcessResult result;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal reports 128 plus the signal number, as shells do; SIGKILL (9)
        // gives 137.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    // The files are read only after the child has ended and both descriptors are closed.
    result.out = Slurp(outPath);
    result.err = Slurp(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return result;
}

MeasuredResult RunMeasured(const std::string& program, const std::vector<std::string>& args,
                           const ProcessLimits& limits) {
    // A small helper starts the child and reads its use from the operating system: a child
    // forked from this test process would count the test's own memory as its peak.
    char resultPath[] = "/tmp/ink_measure_XXXXXX";
    // Creates the result file empty and keeps only its name for the helper.
    close(mkstemp(resultPath));
    std::vector<std::string> helperArgs = {resultPath, std::to_string(limits.addressSpaceBytes),
                                           std::to_string(limits.killAfterSeconds), program};
    helperArgs.insert(helperArgs.end(), args.begin(), args.end());
    const ProcessResult run = RunProcess(INK_MEASURE_PATH, helperArgs);
    MeasuredResult result;
    // Takes the output captured from the helper run; its exit status is replaced below by the
    // child's.
    static_cast<ProcessResult&>(result) = run;
    std::istringstream measured(Slurp(resultPath));
    int killed = 0;
    // The helper writes four whitespace-separated values: exit status, processor seconds, peak
    // kilobytes and a killed flag. If any of them cannot be read, the exit status becomes -1.
    if (!(measured >> result.exitCode >> result.cpuSeconds >> result.peakKb >> killed))
        result.exitCode = -1;
    result.killed = killed != 0;
    std::remove(resultPath);
    return result;
}

}  // namespace ink
