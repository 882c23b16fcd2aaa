/*
 * Forks the process, runs the work in the child and sends the result back as raw bytes through a
 * pipe, which the parent reads in Take.
 */
#include "playtest/trial.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/log.h"
#include "playtest/arguments.h"

namespace zomilo {

ChildProcess::ChildProcess(size_t size, const std::function<void(void* result)>& work) {
    int ends[2];
    Require(pipe(ends) == 0 && (child_ = fork()) >= 0, "no process can be started");
    if (child_ > 0) {
        // While the parent held this end open, a child that died without writing would leave Take
        // waiting forever.
        close(ends[1]);
        pipe_ = ends[0];
        return;
    }
    // The child must neither return nor run destructors: the files and folders are its parent's.
    try {
        std::vector<std::byte> result(size);
        work(result.data());
        _exit(write(ends[1], result.data(), size) == ssize_t(size) ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        _exit(EXIT_FAILURE);
    }
}

ChildProcess::~ChildProcess() {
    close(pipe_);
    // Blocks until the child has ended, so that no zombie is left.
    waitpid(child_, nullptr, 0);
}

void ChildProcess::Take(void* result, size_t size) {
    Require(read(pipe_, result, size) == ssize_t(size), "the game crashed in a trial");
}

}  // namespace zomilo
