#pragma once

#include <sys/types.h>

#include <functional>
#include <type_traits>

namespace zomilo {

// Runs some work in a copy of this process, so that a game can be played on and still be here afterwards as it was.
class ChildProcess {
  public:
    // The work fills that many bytes.
    ChildProcess(size_t size, const std::function<void(void* result)>& work);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    // Waits for the bytes. Throws a Failure if the child died without them.
    void Take(void* result, size_t size);

  private:
    pid_t child_;
    int pipe_;
};

template <class Result>
requires std::is_trivially_copyable_v<Result>
class Trial {
  public:
    explicit Trial(const std::function<Result()>& work)
        : child_(sizeof(Result), [&](void* result) { new (result) Result(work()); }) {}

    Result Take() {
        Result result;
        child_.Take(&result, sizeof result);
        return result;
    }

  private:
    ChildProcess child_;
};

// What the work would give, without its effects.
auto WhatIf(const auto& work) { return Trial<decltype(work())>(work).Take(); }

}  // namespace zomilo
