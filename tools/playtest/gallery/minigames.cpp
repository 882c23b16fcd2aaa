/*
 * Photographs each minigame in play, on one overview page and on a page of its own. A
 * LookAheadPlayer steers the Session between most pictures, and the collider picture comes from an
 * overlay that exists for a single drawing. The player's position and hits are read through the
 * global playerController, so they concern the scene entered last.
 */
#include "playtest/gallery/minigames.h"

#include "minigames/common/pattern.h"
#include "playtest/arguments.h"
#include "playtest/lookahead.h"
#include "playtest/survey.h"

namespace zomilo {
namespace {

// Pixels.
constexpr int kLookSide = 152;
// The smallest screen that the game takes, and a page for eight of its fields.
constexpr glm::ivec2 kOverviewScreen{256, 456};
// Eight fields of 256 with gaps of 6 need 8 * 262 + 6 = 2102, so the eighth exactly meets the
// limit in ContactSheet::Add.
constexpr int kOverviewWidth = 2102;
// Lines that the player searches at a time: these pictures can do with a hit.
constexpr int kPatience = 60;

// Draws solid colliders in red and triggers in cyan.
class ColliderOutlines final : public Drawable {
  public:
    ColliderOutlines() : Drawable(kWhite, 1000) {}

    void Emit(std::vector<DrawItem>& items) const override {
        World::Get().ForEachRunning([&](const Component& component) {
            const auto* collider = dynamic_cast<const Collider*>(&component);
            if (!collider) return;
            const std::vector<Vec2> outline = collider->Outline();
            for (size_t i = 0; i < outline.size(); ++i) {
                const Vec2 side = outline[(i + 1) % outline.size()] - outline[i];
                DrawItem& line = items.emplace_back(Item(DrawItem::Kind::fill, uint32_t(items.size())));
                // Moves the origin to the corner and turns x along the side, so the line is a
                // rectangle as long as the side and 0.032 thick.
                line.toWorld = Affine::From(outline[i], AngleOf(side));
                line.rect = {{0, -0.016f}, {glm::length(side), 0.016f}};
                line.color = Color::Hex(collider->Settings().trigger ? 0x00ffff : 0xff0040);
            }
        });
    }
};

Image DrawWithColliders(Session& session) {
    Object& overlay = Scenes::Get().ActiveRoot().Spawn({.name = "ColliderOutlines"});
    overlay.Add<ColliderOutlines>();
    Image field = session.DrawField();
    overlay.Destroy();
    return field;
}

Image AroundThePlayer(const Image& field) {
    // The field spans 8 units around the origin, and y is flipped because rows count downwards. In
    // a field 520 wide, x = 2 gives 0.75, column 390, and the cut starts at 314. The clamp holds
    // the start between 0 and 368, so near an edge the player is off centre.
    const Vec2 fraction = Vec2{0.5f} + playerController->Position() * Vec2{1, -1} / 8.0f;
    const glm::ivec2 corner =
        glm::clamp(glm::ivec2(fraction * field.Size()) - kLookSide / 2, 0, field.width - kLookSide);
    Image look(kLookSide, kLookSide);
    for (int y = 0; y < kLookSide; ++y) std::copy_n(field.Row(corner.y + y) + corner.x, kLookSide, look.Row(y));
    return look;
}

void FillPage(const std::string& code, ContactSheet& sheet) {
    Session session({.screen = kGalleryScreen});
    const auto enter = [&](int level, int skin) {
        // The player before may have left a button held, which would steer the next scene.
        session.Release(Button::left);
        session.Release(Button::right);
        Require(session.Enter(code, level, skin), code + " did not open");
        return LookAheadPlayer(session, 1, kPatience);
    };

    LookAheadPlayer beginner = enter(0, 0);
    sheet.Add(session.DrawField(), code + " as the curtain has opened");
    beginner.Play(4.5f);
    sheet.Add(session.DrawField(), "level 0");

    LookAheadPlayer expert = enter(kMaxLevel, 1);
    expert.Play(3.5f);
    sheet.Add(session.DrawField(), "level 3");
    expert.Play(2);
    sheet.Add(DrawWithColliders(session), "colliders");
    expert.Play(2);
    sheet.Add(session.DrawField(), "level 3, later");

    for (int tries = 0; tries < 1000 && !playerController->hit; ++tries) session.PlayRandomly(tries % 2 ? 0.1f : 0.15f);
    session.Wait(0.2f);
    sheet.Add(session.DrawField(), "a hit");

    if (!PerMinigame<int>::contains(code)) return;
    // kNoSkin itself is included as the last round, the plain look.
    for (int skin = 0; skin <= kNoSkin; ++skin) {
        enter(0, skin);
        sheet.Add(AroundThePlayer(session.DrawField()), skin == kNoSkin ? "plain" : fmt::format("skin {}", skin));
    }
}

void FillOverview(ContactSheet& sheet) {
    Session session({.screen = kOverviewScreen});
    int skin = 0;
    for (const std::string_view name : kMinigameCodes) {
        const std::string code(name);
        Require(session.Enter(code, 2, skin++ % kSkinCount), code + " did not open");
        LookAheadPlayer player(session, 1, kPatience);
        player.Play(4);
        const auto wellInSight = [] { return !playerController->hit && std::abs(playerController->Position().x) < 3; };
        // Plays on in steps of 0.3, at most 100 of them, until the player is not hit and stands
        // within 3 units of the middle.
        for (int tries = 0; tries < 100 && !wellInSight(); ++tries) player.Play(0.3f);
        sheet.Add(session.DrawField(), code);
    }
}

}  // namespace

std::vector<GalleryPage> MinigamePages() {
    std::vector<GalleryPage> pages{{"minigames", FillOverview, kOverviewWidth}};
    for (const std::string& code : MinigameScenes()) {
        // The code is captured by copy, since the page is filled after this loop's list has gone.
        pages.push_back({code, [code](ContactSheet& sheet) { FillPage(code, sheet); }});
    }
    return pages;
}

}  // namespace zomilo
