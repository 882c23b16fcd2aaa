#include "platform/folder_worker.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/system/application.h"

namespace zomilo {

// What the game's thread and the folder's share. Each holds it, so that it lasts as long as the longer of the two.
struct FolderWorker::Thread {
    explicit Thread(FileSystem& files) : files(files) {}

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return closed || !queue.empty(); });
            if (closed) return;
            Operation operation = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            operation(files);
            operation = nullptr;
            lock.lock();
            ++done;
            changed.notify_all();
        }
    }

    FileSystem& files;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Operation> queue;
    int done = 0;
    // The client has gone: what is queued is dropped, and the thread ends after the operation that it is in.
    bool closed = false;
};

FolderWorker::~FolderWorker() {
    if (!thread_) return;
    const std::lock_guard lock(thread_->mutex);
    thread_->closed = true;
    thread_->queue.clear();
    thread_->changed.notify_all();
}

int FolderWorker::Queue(Operation operation) {
    if (pace_ == FolderPace::lockstep) {
        held_.push_back(std::move(operation));
        return ++queued_;
    }
    if (!thread_) {
        thread_ = std::make_shared<Thread>(files_);
        // Signals go to the game's thread, which turns a quit into the game's end however long the folder takes.
        sigset_t all, before;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before);
        std::thread([thread = thread_] { thread->Run(); }).detach();
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    const std::lock_guard lock(thread_->mutex);
    thread_->queue.push_back(std::move(operation));
    thread_->changed.notify_all();
    return ++queued_;
}

bool FolderWorker::Done(int number) {
    if (pace_ == FolderPace::realTime) return Done(number, Duration::zero());
    for (; done_ < number && !held_.empty(); ++done_) {
        const Operation operation = std::move(held_.front());
        held_.pop_front();
        // The files of the game that runs now: a client may outlast the game that made it, as the store's
        // connection outlasts one start of the game in a test.
        operation(Application::Get().Files());
    }
    return done_ >= number;
}

// A wait is timed by the clock that stands still while the computer sleeps, so it wakes now and then to read the boot
// clock.
bool FolderWorker::Done(int number, Duration limit) {
    if (pace_ == FolderPace::lockstep) return Done(number);
    if (!thread_) return number <= 0;
    constexpr Duration kLookEvery = std::chrono::milliseconds(20);
    const Application& application = Application::Get();
    const Duration end = application.BootTime() + limit;
    std::unique_lock lock(thread_->mutex);
    for (Duration left = limit;; left = end - application.BootTime()) {
        const Duration wait = std::clamp(left, Duration::zero(), kLookEvery);
        if (thread_->changed.wait_for(lock, wait, [&] { return thread_->done >= number; })) return true;
        if (left <= Duration::zero()) return false;
    }
}

}  // namespace zomilo
