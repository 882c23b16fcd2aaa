#pragma once

#include <functional>

#include "engine/runtime.h"
#include "minigames/common/minigame.h"
#include "minigames/common/sound_effect.h"

namespace zomilo {

// What the players of all minigames do alike: the skin, the screen shake, the two buttons, the sounds that follow them,
// and the price of a hit. A minigame's player adds Play and decides what a hit is.
class PlayerController : public Component {
  public:
    // A hit is being handled: true until the reset.
    bool hit = false;
    // In this visit of the scene.
    int hits = 0;
    // 0 to 8, or kNoSkin for the plain look. Chosen when the player starts.
    int skin = 0;

    // Where the figure is, if that is not where its object is.
    virtual Vec2 Position() const { return object().Position(); }

  protected:
    // How far the camera is thrown, in units.
    struct Shake {
        Shake(float amplitude) : x(-amplitude, amplitude), y(x) {}
        Shake(Range across, Range upAndDown) : x(across), y(upAndDown) {}
        Range x;
        Range y;
    };

    // When in a hit the heart breaks and `hits` is counted.
    enum class Heart { afterFeedback, beforeFeedback, beforeReport };

    struct Traits {
        Shake shake;
        SoundEffect movementSound;
        SoundEffect hitSound;
        Heart heart = Heart::afterFeedback;
        // Seconds after a press that did not steer in which letting go of one of two buttons makes no move sound.
        float doubleMoveSoundCooldown = 0;
    };

    // What the buttons mean in this frame.
    struct Steering {
        // Input is off, both are held, or the player is hit.
        bool blocked = false;
        // -1 left, 1 right, 0 neither or blocked.
        int direction = 0;
        // The move sound is due: a fresh press, or one direction left over after steering was blocked.
        bool fresh = false;
    };

    PlayerController(const Minigame& game, Traits traits) : game_(game), traits_(traits) {}

    // Once, after the skin has been chosen and every SkinLayer wears it.
    virtual void Begin() {}
    // Every frame, unless the game is paused.
    virtual void Play() = 0;

    // The usual reading of the buttons, which keeps `bothButtons`. Call it once a frame. `allowed` is a further gate.
    Steering Steer(bool allowed = true);
    // Its two halves, for players with gates of their own: whether steering does not count, and whether the move sound
    // is due while it does.
    bool SteeringBlocked() const;
    bool TakeFreshPress();

    // The whole of a hit, with this minigame's feedback in its place. False, and nothing happens, while the player is
    // hit already or a curtain runs.
    bool TakeHit(const std::function<void()>& feedback);
    // For a player whose shakes differ in strength.
    void SetShake(Shake shake) { traits_.shake = shake; }
    // The tint of a hit on this skin.
    Color HitColor() const;

    // Both sound from the player's place and are kept in `audioSource`. A curtain silences the move sound.
    void PlayMoveSound();
    void PlayHitSound();
    // Lets `audioSource` follow the player while it plays: at the full pan, or at the audio service's.
    void PanAudio();
    void PanAudioThroughService();

    // The minigame's sheet in the chosen skin, for what no SkinLayer shows.
    Sheet SkinSheet() const;

    float screenShakeRemainingTime = 0;
    // Steering was blocked, and has not been used since.
    bool bothButtons = false;
    KeptSound audioSource;

  private:
    void Awake() final;
    void Start() final;
    void Update() final;
    void ChangeSkin();
    void ShakeScreen();
    void CountHit();

    Minigame game_;
    Traits traits_;
    float doubleMoveSoundCooldown = 0;
};

// The player of the running minigame.
inline Ref<PlayerController> playerController;

// -1 while only left is held, 1 while only right is, otherwise 0.
int HeldDirection();

}  // namespace zomilo
