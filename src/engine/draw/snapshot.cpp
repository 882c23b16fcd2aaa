/*
 * Turns the live objects into a sorted list of things to draw, and blends two such lists. Take
 * gathers items parent first, sorts them and only then records where each key lies, since the sort
 * moves them. Since works on a copy in the same order, so those places stay right.
 */
#include "engine/draw/snapshot.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/world/world.h"

namespace zomilo {
namespace {

// Units. Nothing travels this far in one frame unless it was put there.
constexpr float kLongestStep = 1;

// What an object takes from its ancestors.
struct Inherited {
    float opacity = 1;
    uint64_t clip = 0;
    uint64_t mask = 0;
};

// Opacities multiply on the way down: 0.5 under 0.5 turns an alpha of 255 into 64.
void Gather(const Object& object, Inherited inherited, std::vector<DrawItem>& items) {
    if (!object.Active()) return;
    inherited.opacity *= Clamp01(object.opacity);
    // A mask or clip found on this object holds for its children only; its own drawables keep what
    // came from above.
    Inherited below = inherited;
    const size_t first = items.size();
    for (const auto& component : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (!drawable || !drawable->Running()) continue;
        drawable->Emit(items);
        if (const auto* mask = dynamic_cast<const SpriteMask*>(drawable)) {
            (mask->sprite ? below.mask : below.clip) = mask->Key();
        }
    }
    for (DrawItem& item : std::span(items).subspan(first)) {
        item.color.a = uint8_t(float(item.color.a) * inherited.opacity + 0.5f);
        // A clipping rectangle gets its ancestors' clip as well, which links nested ones into a
        // chain.
        item.clip = inherited.clip;
        item.mask = inherited.mask;
    }
    for (const auto& child : object.Children()) Gather(*child, below, items);
}

bool Continues(const Affine& before, const Affine& now) {
    // An axis that turned by more than 60 degrees or changed its length by half was mirrored or reset.
    const auto steady = [](Vec2 a, Vec2 b) { return glm::distance(a, b) <= std::min(glm::length(a), glm::length(b)); };
    return glm::distance(before.origin, now.origin) < kLongestStep && steady(before.x, now.x) &&
           steady(before.y, now.y);
}

}  // namespace

Snapshot Snapshot::Take() {
    Snapshot snapshot;
    for (const Object* root : World::Get().Roots()) Gather(*root, {}, snapshot.items_);
    // A higher z lies further back. Being stable, the sort keeps a parent behind its children when
    // order and z are equal.
    std::ranges::stable_sort(snapshot.items_, [](const DrawItem& a, const DrawItem& b) {
        return a.order != b.order ? a.order < b.order : a.z > b.z;
    });
    for (size_t i = 0; i < snapshot.items_.size(); ++i) snapshot.places_[snapshot.items_[i].key] = i;
    return snapshot;
}

// The pointer leads into this snapshot's own list, so it must not be kept longer than the
// snapshot.
const DrawItem* Snapshot::Find(uint64_t key) const {
    const auto place = places_.find(key);
    return place != places_.end() ? &items_[place->second] : nullptr;
}

Snapshot Snapshot::Since(const Snapshot& earlier, float part) const {
    Snapshot between = *this;
    for (DrawItem& item : between.items_) {
        const DrawItem* before = earlier.Find(item.key);
        if (!before || !Continues(before->toWorld, item.toWorld)) continue;
        const Affine& from = before->toWorld;
        const Affine& to = item.toWorld;
        item.toWorld = {Lerp(from.x, to.x, part), Lerp(from.y, to.y, part), Lerp(from.origin, to.origin, part)};
        // Tiles scroll the short way round.
        const Vec2 scrolled = item.scroll - before->scroll;
        // From 0.9 to 0.1 is a step of 0.2, not -0.8, so halfway between them the scroll is 0.
        item.scroll -= (scrolled - glm::round(scrolled)) * (1 - part);
    }
    return between;
}

}  // namespace zomilo
