#pragma once

// Runs a program as a child process, and the tallyfold program itself on a script, for tests
// that need a real process: one killed at a chosen write, one that ends with an exit status of
// its own. TALLYFOLD_PROGRAM names the game program (test_scenarios defines it).

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace tallyfold::testing {

// The scratch folder of a run (its script, captured output and data directory).
using ScratchFolder = ::TempDir;

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    return ReadFile(path);
}

struct ProcessEnd {
    bool killed = false;  // by SIGKILL
    int status = -1;      // exit status, -1 when it did not exit
    std::string output;   // standard output
    std::string errors;   // standard error
};

// Runs `program` with `arguments`, extra "NAME=value" environment settings and, when given
// (0 or more), the umask. `work` holds the captured output.
inline ProcessEnd RunProcess(const std::filesystem::path& work, const std::string& program,
                             const std::vector<std::string>& arguments,
                             const std::vector<std::string>& env = {}, int umaskBits = -1) {
    const auto outFile = work / "out.txt", errFile = work / "err.txt";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        for (const auto& e : env) ::putenv(const_cast<char*>(e.c_str()));
        if (umaskBits >= 0) ::umask(static_cast<mode_t>(umaskBits));
        int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ProcessEnd end;
    int status = 0;
    ::waitpid(pid, &status, 0);
    end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    end.output = ReadWholeFile(outFile);
    end.errors = ReadWholeFile(errFile);
    return end;
}

#ifdef TALLYFOLD_PROGRAM
// Runs the program on `script` with the data directory, the fixed seed and clock of the
// scenarios, extra "NAME=value" environment settings and, when given (0 or more), the umask.
// `work` holds the script and the captured output.
inline ProcessEnd RunProgramProcess(const std::filesystem::path& work,
                                    const std::filesystem::path& dataDir, const std::string& script,
                                    const std::vector<std::string>& env = {}, int umaskBits = -1) {
    const auto scriptFile = work / "script.txt";
    std::ofstream(scriptFile, std::ios::trunc) << script;
    return RunProcess(work, TALLYFOLD_PROGRAM,
                      {"--data-dir", dataDir.string(), "--seed", "1", "--clock",
                       "2026-12-26T10:00:00", "--script", scriptFile.string()},
                      env, umaskBits);
}
#endif

}  // namespace tallyfold::testing
