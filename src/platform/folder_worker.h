#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

#include "engine/system/file_system.h"

namespace zomilo {

// How a folder-backed client waits for its folder.
enum class FolderPace {
    // Each operation is done when its answer is due, on the game's own thread, so that on a virtual clock the same
    // input gives the same game, file operations and all.
    lockstep,
    // The operations are done on a thread of their own and answered once they are, so that a folder that is slow, or
    // that has stopped answering as a share whose server has gone, never holds up a frame.
    realTime,
};

// Does a folder's file operations in order, at the pace chosen.
//
// The thread of real time is never waited for: at the end, one that is stuck in an operation is left to it, and ends
// when the operation does. It touches only what its operations hold and the file system, which is the program's own and
// outlives it. An operation therefore keeps its inputs and its result in what it owns, never in the client.
class FolderWorker {
  public:
    using Operation = std::function<void(FileSystem& files)>;
    // On the boot clock (engine/system/application.h).
    using Duration = std::chrono::nanoseconds;

    FolderWorker(FileSystem& files, FolderPace pace) : files_(files), pace_(pace) {}
    ~FolderWorker();
    FolderWorker(const FolderWorker&) = delete;
    FolderWorker& operator=(const FolderWorker&) = delete;

    FolderPace Pace() const { return pace_; }

    // Returns the operation's number: they are numbered 1, 2 and so on, in the order that they were queued.
    int Queue(Operation operation);
    // Whether that operation and all before it are done. In lockstep they are done now.
    bool Done(int number);
    // The same, but in real time it waits for them, `limit` at most on the boot clock: a computer that sleeps meanwhile
    // uses it up.
    bool Done(int number, Duration limit);

  private:
    struct Thread;

    // Of the thread of real time. In lockstep, an operation is given the running game's.
    FileSystem& files_;
    const FolderPace pace_;
    int queued_ = 0;
    // In lockstep: the operations queued and not done yet.
    std::deque<Operation> held_;
    int done_ = 0;
    // In real time, from the first operation on.
    std::shared_ptr<Thread> thread_;
};

}  // namespace zomilo
