/*
 * Shows one picture of the chosen skin and swaps it for animation frames or a hit picture. Wear
 * must come first, as it fetches the sprites that the other methods show; ShowHit then freezes the
 * picture until Restore.
 */
#include "minigames/common/skin_layer.h"

namespace zomilo {

SkinLayer::SkinLayer(Def def)
    : sr(object().Add<SpriteRenderer>({.order = def.order, .shadow = def.shadow})), def_(std::move(def)) {}

void SkinLayer::Wear(const Sheet& skin) {
    frames_ = def_.frames > 0 ? skin.Frames(def_.symbol, def_.frames) : std::vector{skin[def_.symbol]};
    if (!def_.hitSymbol.empty()) hitSprite_ = skin[def_.hitSymbol];
    ChangeToSprite(0);
}

void SkinLayer::ChangeToSprite(int frame) {
    // An animation may run before the player has started.
    if (!showingHit_ && !frames_.empty()) sr.sprite = frames_.at(size_t(frame));
}

std::vector<Animator::Event> SkinLayer::FrameEvents(std::initializer_list<int> frames, float secondsEach) {
    std::vector<Animator::Event> events;
    for (const int frame : frames) {
        // The size before the push gives the time: three frames at 0.1 seconds start at 0, 0.1 and
        // 0.2.
        events.push_back({float(events.size()) * secondsEach, [this, frame] { ChangeToSprite(frame); }});
    }
    return events;
}

void SkinLayer::ShowHit(Color tint) {
    sr.color = tint;
    // Without a hit picture the layer goes on animating, merely tinted.
    showingHit_ = bool(hitSprite_);
    if (showingHit_) sr.sprite = hitSprite_;
}

void SkinLayer::Restore() {
    sr.color = kWhite;
    // Must precede ChangeToSprite, which does nothing while this is set.
    showingHit_ = false;
    ChangeToSprite(0);
}

}  // namespace zomilo
