#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/world/component.h"
#include "persistence/cloud_client.h"
#include "platform/folder_worker.h"

namespace zomilo {

// A cloud that is a folder: a file for each saved game, and one in "achievements" for each achievement.
// Without a folder the service is not installed; with one that is not there, as a share that is not mounted, the
// sign-in fails, and nothing is made in its place.
//
// A call's answer comes early in a frame once its operation is done, at the pace chosen; in lockstep that is the next
// frame.
class FolderCloud : public Component, public CloudClient {
  public:
    explicit FolderCloud(std::filesystem::path folder, FolderPace pace = FolderPace::lockstep);

    void Activate() override {}
    bool IsInstalled() override { return !folder_.empty(); }
    void Authenticate(Answer answer) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void Open(std::string_view name, OpenAnswer answer) override;
    void Read(const Metadata& game, ReadAnswer answer) override;
    void Commit(const Metadata& game, std::string bytes, std::function<bool()> wanted, Answer answer) override;
    void UnlockAchievement(std::string_view id) override;
    void DeliverAnswers() override;

    void EarlyUpdate() override { DeliverAnswers(); }

  private:
    struct Awaited {
        int operation = 0;
        std::function<void()> answer;
    };

    // Queues `work`, and its answer, which is given what the work returned.
    template <class Work, class Then>
    void Ask(Work work, Then then);

    std::filesystem::path folder_;
    bool authenticated_ = false;
    FolderWorker worker_;
    std::deque<Awaited> awaited_;
};

}  // namespace zomilo
