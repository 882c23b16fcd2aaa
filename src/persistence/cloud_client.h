#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zomilo {

// The phone's service for sign-in, saved games and achievements.
//
// A call that takes an answer returns at once. The answer comes at most once, on a later frame of the main thread,
// and on a bad network may never come.
class CloudClient {
  public:
    // An open saved game.
    struct Metadata {
        std::string name;
    };

    using Answer = std::function<void(bool success)>;
    using OpenAnswer = std::function<void(bool success, const Metadata& game)>;
    // `bytes` has no value when the saved game holds nothing.
    using ReadAnswer = std::function<void(bool success, const std::optional<std::string>& bytes)>;

    virtual ~CloudClient() = default;

    // Switches saved games on and makes this the active service.
    virtual void Activate() = 0;
    // Whether the service's app is on the device. May throw a std::exception.
    virtual bool IsInstalled() = 0;
    virtual void Authenticate(Answer answer) = 0;
    virtual bool IsAuthenticated() const = 0;

    // Opens a saved game from the cache or the network. Of two conflicting versions the one played longest is kept.
    virtual void Open(std::string_view name, OpenAnswer answer) = 0;
    virtual void Read(const Metadata& game, ReadAnswer answer) = 0;
    // A commit that `wanted` no longer allows as its bytes are about to take the saved game's place fails, and leaves
    // it as it was. The client may ask it on a thread of its own.
    virtual void Commit(const Metadata& game, std::string bytes, std::function<bool()> wanted, Answer answer) = 0;

    virtual void UnlockAchievement(std::string_view id) = 0;

    // Gives the answers that have come. The game calls it only at its close, when it waits for them and no frame runs.
    virtual void DeliverAnswers() = 0;
};

}  // namespace zomilo
