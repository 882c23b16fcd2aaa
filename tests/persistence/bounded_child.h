#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

namespace zomilo {

// A part of a test, run in a process of its own that may take only a few hundred MB more than the test had, and only
// so much time: a game that hangs, or reads without end, then fails in seconds and small, and harms no other test.
class BoundedChild {
  public:
    // Several times what a few starts and saves take under the sanitizers, which are slower many times over.
    static constexpr std::chrono::seconds kTimeLimit{5};

    explicit BoundedChild(const std::function<void()>& work, std::chrono::seconds limit = kTimeLimit);
    BoundedChild(const BoundedChild&) = delete;
    // Kills it if it is still there.
    ~BoundedChild();

    // Waits for it to end, and says how: "played", "failed" (a check of the test failed in it), "ran out of memory",
    // "hung", or "ended by signal N".
    std::string Wait();
    // At once, as the system or a player would.
    void Kill();

  private:
    pid_t child_;
    std::chrono::steady_clock::time_point deadline_;
};

inline std::string RunBounded(const std::function<void()>& work,
                              std::chrono::seconds limit = BoundedChild::kTimeLimit) {
    return BoundedChild(work, limit).Wait();
}

}  // namespace zomilo
