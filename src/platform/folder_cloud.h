#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/world/component.h"
#include "persistence/cloud_client.h"

namespace zomilo {

// A cloud that is a folder: a file for each saved game, and one in "achievements" for each achievement.
// A call is carried out and answered early in the next frame. Without a folder the service is not installed.
class FolderCloud : public Component, public CloudClient {
  public:
    explicit FolderCloud(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Activate() override {}
    bool IsInstalled() override { return !folder_.empty(); }
    void Authenticate(Answer answer) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void Open(std::string_view name, OpenAnswer answer) override;
    void Read(const Metadata& game, ReadAnswer answer) override;
    void Commit(const Metadata& game, std::string bytes, Answer answer) override;
    void UnlockAchievement(std::string_view id) override;
    void DeliverAnswers() override;

    void EarlyUpdate() override { DeliverAnswers(); }

  private:
    std::filesystem::path folder_;
    bool authenticated_ = false;
    std::vector<std::function<void()>> pending_;
};

}  // namespace zomilo
