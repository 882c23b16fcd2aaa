/*
 * Fills a wheel with one cover per track and plays a short preview of the unlocked one in the
 * middle, with notes rising behind it. Initialize rereads the unlock state on each opening, before
 * the first UpdateInfo calls PlayTrack; from then on Update keeps the preview going round through
 * ManageMusic. An entry's place is its track's number, so Selection() serves as an index into the
 * global tables, except on the last entry, the way back.
 */
#include "menus/collection/tracks_list.h"

#include "core/global_control.h"
#include "shell/global_audio.h"
#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

const Sheet kCovers{"prize/covers"};

constexpr Color kNight = Color::Hex(0x2c2268);
// A cover is 4 units across.
constexpr float kCoverScale = 0.75f;

constexpr float kPreviewVolume = 0.8f;
// Seconds.
constexpr float kPreviewTime = 10;

// They rise from behind the cover.
ParticleSystem& SpawnNotes(Object& parent, Vec2 position) {
    // At 6 a second and 2.2 seconds of life, about 13 notes are in the air. PlayTrack turns them
    // on and off, so they do not start by themselves.
    return parent.Spawn({.name = "Notes", .position = position})
        .Add<ParticleSystem>({
            .sprites = {kCovers["note"]},
            .rate = 6,
            .speed = {1.6f, 2.2f},
            .lifetime = 2.2f,
            .size = {0.6f, 0.9f},
            .rotation = {-20, 20},
            .spin = {-20, 20},
            .color = tone::kYellow,
            .color2 = tone::kPink,
            .colorOverLife = FadeOutFrom(0.6f),
            .gravity = -0.03f,
            .drag = 0.3f,
            .playOnEnable = false,
            .order = kMenuRaysOrder + 1,
        });
}

}  // namespace

COL_TracksController::COL_TracksController(MenuScreen& hub)
    : ToggleList(hub),
      shadow_big(kMenuIcons["track-missing"]),
      shadow_half_big(kMenuIcons["track-half"]),
      notes_(SpawnNotes(content, wheelController.object().LocalPosition())) {
    SpawnBackground(content, kNight);
    SpawnTitle(content, "TRACKS", kMenuIcons["tracks"], tone::kViolet);
    wheelController.entries.resize(kTrackCount);
    wheelController.entries.push_back(BackEntry());
}

void COL_TracksController::Initialize(bool comingBack) {
    for (size_t track = 0; track < kTrackCount; ++track) wheelController.entries[track] = EntryOf(track);
    ToggleList::Initialize(comingBack);
}

WheelEntry COL_TracksController::EntryOf(size_t track) const {
    WheelEntry entry{.bigIcon = kCovers.Skin(int(track)).OnDemand()["cover"], .scale = kCoverScale};
    if (globalControl->unlockedTracks[track]) return entry;
    // A locked track keeps its entry, or the places after it would no longer match the track
    // numbers.
    entry.skip = true;
    if (globalControl->trackPieces[track] > 0) {
        entry.bigIconOverlay = shadow_half_big;
    } else {
        entry.bigIcon = shadow_big;
        entry.color = kBlack.WithAlpha(0);
    }
    return entry;
}

void COL_TracksController::UpdateInfo() {
    ToggleList::UpdateInfo();
    PlayTrack();
}

bool* COL_TracksController::EnabledFlag() const {
    return OnLastEntry() ? nullptr : &globalControl->enabledTracks[Selection()];
}

void COL_TracksController::Leave() {
    // The pointer is cleared at once, or Update would go on with ManageMusic until the swap and
    // could start the preview again.
    if (currentAudioSource) std::exchange(currentAudioSource, nullptr)->Stop();
    Back();
}

void COL_TracksController::Close() {
    ToggleList::Close();
    globalAudio->ClearMusic();
    globalAudio->PlayMainMenuMusic();
}

void COL_TracksController::Update() {
    ToggleList::Update();
    if (currentAudioSource) ManageMusic();
}

void COL_TracksController::PlayTrack() {
    globalAudio->ClearMusic();
    currentAudioSource = nullptr;
    // On the way back Selection() is kTrackCount, which is no track, so OnLastEntry has to be
    // asked first.
    if (OnLastEntry() || !globalControl->unlockedTracks[Selection()]) return notes_.Stop();
    notes_.Play();
    PlayFromStart();
}

void COL_TracksController::PlayFromStart() {
    currentAudioSource = &globalAudio->PlayMusic(globalControl->tracks[Selection()], kPreviewVolume);
    // Left at 10, it would exceed the new position of 0, and ManageMusic would start the track
    // over on the next frame.
    currentMusicTime = 0;
}

void COL_TracksController::ManageMusic() {
    // A short track's position goes back to 0 when it ends, and the frames count on from there.
    const float position = currentAudioSource->Seconds();
    // A 4-second track falls back to 0, below the 4 reached, so frame times are added from 4 up to
    // 10. A longer track just follows its position.
    currentMusicTime = position < currentMusicTime ? currentMusicTime + Time::Delta() : position;
    if (currentMusicTime >= kPreviewTime) PlayFromStart();
}

}  // namespace zomilo
