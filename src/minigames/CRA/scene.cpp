/*
 * Builds the scene of the crab and the things that rise towards it. BuildCRA sets up the
 * difficulty and the minigame, then the trench, the fizz, the crab and last the spawner, which
 * needs the crab. The crab is drawn and given colliders three times over, a field's width apart,
 * so that it can leave at one side and show at the other. Two callbacks then drive the whole: one
 * spreads a new level speed, the other clears the field and puts the crab back.
 */
#include "minigames/CRA/player.h"
#include "minigames/CRA/spawner.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/CRA/art"};
const Sound kSting{"minigames/CRA/sting"};

// Bubbles start inside the crab's claws.
constexpr Layers kCrabLayer = Layer(1);
constexpr int kAlgaBursts = 8;

void AddTrench(Object& scene, const CRA_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    // The x of 0 does not last: on its start each kelp keeps its height but picks a random x from
    // -4 to 4.
    for (const float y : {-5.0f, -2.5f, 0.0f, 2.0f, 4.0f}) {
        Object& kelp = scene.Spawn({.name = "Kelp", .position = {0, y}, .z = 30});
        kelp.Add<CRA_BgAlgaeController>(difficulty);
        SpawnSprite(kelp, {.sprite = kArt["bg-alga"]}).object().Add<IdleMotion>({.period = 2.6f, .sway = 6});
    }
    // One picture serves both walls. The right one, at x = 4, gets an x scale of -1 and is
    // mirrored.
    for (const float side : {-1.0f, 1.0f}) {
        scene.Spawn({.name = "Wall", .position = {4 * side, 0}, .z = 20, .scale = {-side, 1}})
            .Add<ScrollingLayer>({.sprite = kArt["wall"],
                                  .axes = ScrollingLayer::alongY,
                                  .velocity = Along({0, 0.65f}, difficulty.speed)});
    }
}

ParticleSystem& MakeFizz(Object& scene) {
    // Inactive at first because its speed is not known yet. The difficulty push sets the speed and
    // then switches it on, so the prewarmed bubbles already have the right pace.
    return scene.Spawn({.name = "Fizz", .z = 10, .active = false})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-bubble"]},
            .rate = 9,
            .area = {9, 10},
            .direction = 90,
            .lifetime = {2, 3},
            .size = {0.4f, 0.9f},
            .color = kWhite.WithAlpha(110),
            .sizeOverLife = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}},
            .prewarm = true,
        });
}

CRA_ShellController& MakeShell(Object& parent, const CRA_Difficulty& difficulty) {
    // The stopper bursts a bubble that hits the shell, while the shell itself rises on. Algae, by
    // contrast, are used up by a hit.
    Object& shell = parent.Spawn({.name = "Shell", .tag = Tag::wall, .z = -0.1f});
    shell.Add<Collider>({.shape = Circle{0.34f}, .friction = 0});
    shell.Add<CRA_BulletStopper>();
    SpawnSprite(shell, {.sprite = kArt["shell"], .shadow = DropShadow{}})
        .object()
        .Add<IdleMotion>({.period = 0.35f, .sway = 10, .squash = 0.1f});
    // At a level speed of 2 a shell rises at 3.2 units a second and overtakes the algae, while a
    // coral, at 0.75 of the speed, makes 1.5 and falls behind them.
    return shell.Add<CRA_ShellController>({.velocity = Along({0, 1.6f}, difficulty.speed), .bounds = {.top = 6}});
}

CRA_CoralController& MakeCoral(Object& parent, const CRA_Difficulty& difficulty) {
    Object& coral = parent.Spawn({.name = "Coral", .tag = Tag::wall, .z = -1});
    // The outline is 0.6 wide at the foot and 1.9 at its widest, with a flat top 1.6 across. It is
    // convex, with its corners listed counterclockwise.
    coral.Add<Collider>({
        .shape = Polygon{{{-0.3f, -0.65f}, {0.3f, -0.65f}, {0.95f, 0.2f}, {0.8f, 0.6f}, {-0.8f, 0.6f}, {-0.95f, 0.2f}}},
        .friction = 0,
    });
    coral.Add<CRA_BulletStopper>();
    SpawnSprite(coral, {.sprite = kArt["coral"], .shadow = DropShadow{}})
        .object()
        .Add<IdleMotion>({.period = 1.8f, .sway = 2, .squash = 0.025f});
    return coral.Add<CRA_CoralController>({.velocity = Along({0, 0.75f}, difficulty.speed), .bounds = {.top = 6.5f}});
}

Object& MakeAlgaBurst(Object& parent) {
    Object& burst = parent.Spawn({.name = "AlgaBurst"});
    ParticleSystem::Def leaves = Burst({kArt["particle-leaf"]}, 9, {2, 5}, {0.3f, 0.6f});
    leaves.color = Color::Hex(0x4fd66b);
    leaves.color2 = Color::Hex(0xc4f78a);
    burst.Add<ParticleSystem>(leaves);
    // As long as the longest-lived leaves; a shorter time would cut them off.
    burst.Add<Lifetime>(0.6f);
    return burst;
}

Animator::Def AlgaAnimation(SpriteRenderer& look) {
    Object& figure = look.object();
    // The burst lasts 0.1 s, the same as the delay after which the controller switches the alga
    // off, so change the two together. The lone size key in sway is needed too: a burst leaves the
    // figure at 1.3, and this puts it back to 1 for the next use.
    return {
        .states = {{.name = "sway",
                    .length = 0.5f,
                    .loop = true,
                    .tracks = {track::Frames(look, {{0, kArt["alga-0"]}, {0.25f, kArt["alga-1"]}}),
                               track::Size(figure, {{0, 1}})}},
                   {.name = "burst",
                    .length = 0.1f,
                    .tracks = {track::Frames(look, {{0, kArt["alga-hit"]}}),
                               track::Size(figure, {{0, 0.9f}, {0.1f, 1.3f, Ease::out}})}}},
        .transitions = {{.to = "burst", .when = {{"hit", true}}}},
    };
}

CRA_AlgaeController& MakeAlga(Object& parent, const CRA_Difficulty& difficulty, const Pool<CRA_ShellController>& shells,
                              const Pool<Object>& bursts) {
    Object& alga = parent.Spawn({.name = "Alga", .tag = Tag::enemy, .z = -0.1f});
    // No sprite is given, as the animator's frames supply it.
    SpriteRenderer& look = SpawnSprite(alga, {.shadow = DropShadow{}});
    look.object().Add<IdleMotion>({.period = 1.3f, .sway = 9});
    return alga.Add<CRA_AlgaeController>({
        .difficulty = difficulty,
        .anim = alga.Add<Animator>(AlgaAnimation(look)),
        .coll = alga.Add<Collider>({.shape = Circle{0.33f}, .friction = 0}),
        .shells = shells,
        .bursts = bursts,
    });
}

CRA_ObjectSpawner& MakeSpawner(Object& scene, const CRA_Difficulty& difficulty, const PlayerController& player) {
    using Spawner = CRA_ObjectSpawner;
    Object& reef = scene.Spawn({.name = "Reef"});
    // Both pools come before the algae because each alga is handed them, and all the algae draw on
    // the same ones.
    const Pool<CRA_ShellController> shells(reef, Spawner::pooledAmount2, MakeShell, difficulty);
    const Pool<Object> bursts(reef, kAlgaBursts, MakeAlgaBurst);
    return reef.Add<Spawner>({
        .difficulty = difficulty,
        .player = player,
        .algae = {reef, Spawner::pooledAmount, MakeAlga, difficulty, shells, bursts},
        .corals = {reef, Spawner::pooledAmount3, MakeCoral, difficulty},
    });
}

CRA_BulletController& MakeBubble(Object& parent) {
    Object& bubble = parent.Spawn({.name = "Bubble", .tag = Tag::bullet});
    // The parts are handed over singly because they end at different times: picture and collider
    // go at the burst, while the last trail particles live up to 0.6 s more, within the second
    // that the controller waits.
    return bubble.Add<CRA_BulletController>({
        .sr = bubble.Add<SpriteRenderer>({.sprite = kArt["bubble"], .shadow = DropShadow{}}),
        .ps = bubble.Add<ParticleSystem>({
            .sprites = {kArt["particle-bubble"]},
            .rate = 16,
            .area = {0.25f, 0.2f},
            .direction = {60, 120},
            .speed = {0.3f, 1},
            .lifetime = {0.3f, 0.6f},
            .size = {0.4f, 0.9f},
            .colorOverLife = FadeOutFrom(0.3f),
            .worldSpace = true,
        }),
        // Wide enough that no alga slips through between the two bubbles of a shot.
        .coll = bubble.Add<Collider>({.shape = Circle{0.24f}, .ignores = kCrabLayer}),
    });
}

// One half of the crab, in all its copies: the claw draws up, snaps open on the shot and closes.
Animator& MakeClaw(Object& crab, const std::vector<Object*>& figures, const std::string& symbol,
                   const std::string& trigger) {
    // One animator plays this state for all three figures, so the loop gathers the events and
    // tracks of each half into it. That keeps the copies in step when the crab is seen at both
    // sides.
    Animator::State shoot{.name = "shoot", .length = 0.3f, .next = "rest"};
    for (Object* figure : figures) {
        Object& half = figure->Spawn({.name = "Half", .z = 0.1f});
        SkinLayer& look = half.Add<SkinLayer>({.symbol = symbol, .frames = 2});
        // The second frame shows from 0.06 s to 0.24 s, and the claw is at its tallest at 0.11 s.
        // The bubble leaves 0.1 s after the trigger, so a change to these times should keep to
        // that delay.
        std::ranges::copy(look.FrameEvents({0, 1, 1, 1, 0}, 0.06f), std::back_inserter(shoot.events));
        shoot.tracks.push_back(track::Scale(
            half, {{0, {1, 1}}, {0.05f, {1.08f, 0.8f}}, {0.11f, {1, 1.15f}}, {0.3f, {1, 1}, Ease::outBack}}));
    }
    // The trigger must have the very name that TriggerClaw sets for this side, shootL or shootR.
    return crab.Add<Animator>({
        .states = {{.name = "rest"}, std::move(shoot)},
        .transitions = {{.to = "shoot", .trigger = trigger}},
    });
}

CRA_PlayerController& MakeCrab(const Minigame& game) {
    using Crab = CRA_PlayerController;
    Object& crab = game.scene.Spawn({.name = "Crab", .tag = Tag::player, .position = Crab::kStart});
    std::vector<Object*> figures;
    std::vector<Collider*> colls;
    // When the crab passes x = 4 it is moved back by 8, say from 4.1 to -3.9. That is just where
    // its left copy was, so the jump does not show.
    for (const float x : {0.0f, -Crab::kWrapWidth, Crab::kWrapWidth}) {
        // A little low, so that its hat is in view.
        Object& figure = crab.Spawn({.name = "Figure", .position = {x, -0.14f}, .z = -2});
        figures.push_back(&figure);
        figure.Add<SkinLayer>({.symbol = "crab-body", .shadow = DropShadow{.behind = 0.2f}});
        figure.Add<Lean>(1.5f, 14.0f);
        figure.Add<IdleMotion>({.period = 1.2f, .bob = {0, 0.04f}, .squash = 0.02f});
        // Each copy has its own collider, so the crab can be touched at both sides at once. The
        // player keeps the pointers to switch them all off on a hit and on again at the reset.
        colls.push_back(
            &crab.Add<Collider>({.shape = Box{0.9f, 0.6f}, .offset = {x, 0}, .layer = kCrabLayer, .friction = 0}));
    }
    // Without gravity, and with a drag of 10, a kick dies away by itself. Rotation is frozen
    // because a turn would swing the copies, 8 units out, far up and down. The bubbles are made
    // under the scene, so they do not move along with the crab.
    return crab.Add<Crab>({
        .game = game,
        // A kick carries it 1 unit sideways and half a unit up.
        .rb = crab.Add<Body>({.gravityScale = 0, .drag = 10, .freezeRotation = true}),
        .colls = std::move(colls),
        .leftClaw = MakeClaw(crab, figures, "crab-left", "shootL"),
        .rightClaw = MakeClaw(crab, figures, "crab-right", "shootR"),
        .bulletSpawner = crab.Add<CRA_BulletSpawner>(
            Pool<CRA_BulletController>(game.scene, CRA_BulletSpawner::pooledAmount, MakeBubble)),
        .hitParticles = MakeExitParticles(game.scene, Burst({kArt["bubble"], kArt["particle-bubble"]}, 24), "crab-hit"),
    });
}

}  // namespace

void BuildCRA(Object& scene) {
    auto& difficulty = scene.Add<CRA_Difficulty>(kCRA_Levels);
    const Minigame game = AddMinigame(
        scene, difficulty, {.code = "CRA", .background = {58, 66, 197}, .sting = kSting, .stingVolume = 0.9f});

    AddTrench(scene, difficulty);
    ParticleSystem& fizz = MakeFizz(scene);
    auto& player = MakeCrab(game);
    auto& spawner = MakeSpawner(scene, difficulty, player);

    // At a level speed of 4 the fizz rises at 0.5 to 2 units a second and the marbles' speed is
    // set to 8.
    difficulty.pushes = [&] {
        spawner.SetDifficultyParas();
        fizz.settings.speed = {difficulty.speed * 0.125f, difficulty.speed * 0.5f};
        fizz.object().SetActive(true);
        SetMarblesSpeed(difficulty.speed * 2);
    };
    // Tag::wall takes in the shells and corals. Bubbles have a tag of their own and are not
    // cleared: they fly on until they burst.
    game.reset.steps = [&] {
        player.DoReset();
        spawner.DoReset();
        DisableByTag({Tag::marble, Tag::enemy, Tag::wall});
    };
}

}  // namespace zomilo
