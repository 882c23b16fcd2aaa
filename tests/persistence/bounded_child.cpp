#include "persistence/bounded_child.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <new>
#include <thread>

namespace zomilo {
namespace {

constexpr rlim_t kMoreMemory = rlim_t{512} << 20;

enum Ending { played, failed, outOfMemory };

// On top of what the process has mapped already, which under the sanitizers is terabytes of shadow set aside.
void LimitMemory() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + kMoreMemory;
    const rlimit bound{limit, limit};
    setrlimit(RLIMIT_AS, &bound);
}

// Only what fails in the child counts, not what failed before it was made.
Ending Run(const std::function<void()>& work) {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int before = result.total_part_count();
    try {
        work();
    } catch (const std::bad_alloc&) {
        return outOfMemory;
    } catch (...) {
        return failed;
    }
    for (int part = before; part < result.total_part_count(); ++part) {
        if (result.GetTestPartResult(part).failed()) return failed;
    }
    return played;
}

}  // namespace

BoundedChild::BoundedChild(const std::function<void()>& work, std::chrono::seconds limit)
    : deadline_(std::chrono::steady_clock::now() + limit) {
    std::fflush(stdout);
    child_ = fork();
    if (child_ != 0) return;
    // The child must neither return into the test nor run destructors: the files and folders are its parent's.
    LimitMemory();
    const Ending ending = Run(work);
    std::fflush(stdout);
    _exit(ending);
}

BoundedChild::~BoundedChild() { Kill(); }

std::string BoundedChild::Wait() {
    if (child_ <= 0) return "not started";
    int status = 0;
    while (waitpid(child_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline_) {
            Kill();
            return "hung";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    child_ = 0;
    if (WIFSIGNALED(status)) return fmt::format("ended by signal {}", WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
        case played: return "played";
        case outOfMemory: return "ran out of memory";
        default: return "failed";
    }
}

void BoundedChild::Kill() {
    // Once it has been waited for, there is nothing to kill: 0 would stand for the whole process group.
    if (child_ <= 0) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    child_ = 0;
}

}  // namespace zomilo
