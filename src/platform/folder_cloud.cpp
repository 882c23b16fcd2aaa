/*
 * Turns each request to the cloud into a file operation on the worker and gives its answer later,
 * from DeliverAnswers. Ask stores the operation's number with its answer in awaited_, in the order
 * queued, so the front is the first that can be due. Open says yes only after a sign-in that
 * succeeded, and an unlock is dropped without one; Read and Commit do not look at it.
 */
#include "platform/folder_cloud.h"

#include <type_traits>
#include <utility>

#include "engine/runtime.h"
#include "platform/achievement_files.h"

namespace zomilo {

FolderCloud::FolderCloud(std::filesystem::path folder, FolderPace pace)
    : folder_(std::move(folder)), worker_(Application::Get().Files(), pace) {}

template <class Work, class Then>
void FolderCloud::Ask(Work work, Then then) {
    using Result = std::invoke_result_t<Work, FileSystem&>;
    // Owned by the operation and the answer alike, so a late operation can still write here after
    // the client has gone.
    auto result = std::make_shared<Result>();
    const int operation = worker_.Queue([work = std::move(work), result](FileSystem& files) { *result = work(files); });
    awaited_.push_back({operation, [result, then = std::move(then)] { then(*result); }});
}

void FolderCloud::Authenticate(Answer answer) {
    // Even this refusal goes through the queue, so the caller is not answered from inside its own
    // call.
    if (!IsInstalled()) return Ask([](FileSystem&) { return false; }, std::move(answer));
    Ask([folder = folder_](FileSystem& files) { return files.Exists(folder); },
        [this, answer = std::move(answer)](bool there) {
            if (!there) Log("The cloud's folder {} is not there: the game plays offline", folder_.string());
            authenticated_ = there;
            answer(there);
        });
}

void FolderCloud::Open(std::string_view name, OpenAnswer answer) {
    Ask([folder = folder_](FileSystem& files) { return files.Exists(folder); },
        [this, game = Metadata{std::string(name)}, answer = std::move(answer)](bool there) {
            // The sign-in is looked at on delivery, so an Authenticate asked for just before this
            // Open already counts.
            answer(authenticated_ && there, game);
        });
}

void FolderCloud::Read(const Metadata& game, ReadAnswer answer) {
    using Found = std::pair<bool, std::optional<std::string>>;
    Ask(
        [file = folder_ / game.name](FileSystem& files) {
            std::optional<std::string> bytes = files.Read(file);
            // A missing file gives true without bytes; one that is there but does not read gives
            // false.
            return Found{bytes || !files.Exists(file), std::move(bytes)};
        },
        [answer = std::move(answer)](const Found& found) { answer(found.first, found.second); });
}

void FolderCloud::Commit(const Metadata& game, std::string bytes, std::function<bool()> wanted, Answer answer) {
    Ask([file = folder_ / game.name, bytes = std::move(bytes),
         wanted = std::move(wanted)](FileSystem& files) { return files.WriteAtomically(file, bytes, wanted); },
        std::move(answer));
}

void FolderCloud::UnlockAchievement(std::string_view id) {
    if (!authenticated_) return;
    // Nothing waits for it: in lockstep it is done at once, before what waits for its answer.
    if (worker_.Pace() == FolderPace::lockstep) {
        WriteAchievement(Application::Get().Files(), folder_, id);
    } else {
        // The id is copied because the view may not last until the operation runs.
        worker_.Queue(
            [folder = folder_, id = std::string(id)](FileSystem& files) { WriteAchievement(files, folder, id); });
    }
}

// The answers that an answer asks for come at the next call.
void FolderCloud::DeliverAnswers() {
    // Answers may call Ask, which then appends to the emptied awaited_ and not to the queue walked
    // here.
    std::deque<Awaited> due = std::exchange(awaited_, {});
    while (!due.empty() && worker_.Done(due.front().operation)) {
        const std::function<void()> answer = std::move(due.front().answer);
        due.pop_front();
        answer();
    }
    // What is left is older, so it goes in front: 4 and 5 left over and 6 newly asked give 4, 5,
    // 6.
    awaited_.insert(awaited_.begin(), std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
}

}  // namespace zomilo
