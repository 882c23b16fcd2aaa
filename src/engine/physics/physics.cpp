#include "engine/physics/physics.h"

#include "engine/physics/proxies.h"
#include "engine/world/time.h"
#include "engine/world/world.h"

namespace zomilo {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Units per second. Anything slower does not bounce, nor does what has only fallen for this many steps: a bouncy body
// would never come to rest otherwise.
constexpr float kSlowestBounce = 0.05f;
constexpr float kStepsOfFallWithoutBounce = 1.5f;
// A one-way collider carries what it pushes at least this steeply upwards.
constexpr float kLeastUpwardNormal = 0.5f;

ColliderProxy& ProxyOf(b2Fixture* fixture) { return *reinterpret_cast<ColliderProxy*>(fixture->GetUserData().pointer); }

bool HasListener(const Object& object) {
    return std::ranges::any_of(object.Components(),
                               [](const auto& component) { return component->Has(Component::kContact); });
}

int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

using Handler = void (Component::*)(const Contact&);

void Tell(Object& object, Handler handler, const Contact& contact) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.Running() && component.Has(Component::kContact)) (component.*handler)(contact);
    }
}

void Tell(const ColliderProxy& own, const ColliderProxy& other, Handler handler, Vec2 point) {
    if (!own.heard) return;
    const Contact contact{other.collider.object(), other.collider, own.collider, point};
    Object& object = own.collider.object();
    Object& carrier = own.body ? own.body->body.object() : object;
    Tell(object, handler, contact);
    if (&carrier != &object) Tell(carrier, handler, contact);
}

}  // namespace

// Box2D calls PreSolve for every touching contact of every step, those found by continuous collision included.
class Physics::SolverListener final : public b2ContactListener {
  public:
    void BeginStep() { passedBefore_ = std::exchange(passing_, {}); }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        ColliderProxy& a = ProxyOf(contact->GetFixtureA());
        ColliderProxy& b = ProxyOf(contact->GetFixtureB());
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        if (PassesThrough(a, b, manifold.normal.y) || PassesThrough(b, a, -manifold.normal.y)) {
            contact->SetEnabled(false);
            return;
        }

        float gravityScale = 0;
        for (BodyProxy* body : {a.body, b.body}) {
            if (!body || !body->Dynamic()) continue;
            body->touched = true;
            gravityScale = std::max(gravityScale, std::abs(body->body.settings.gravityScale));
        }
        const float fall = kGravity * gravityScale * Time::kStep * kStepsOfFallWithoutBounce;
        contact->SetRestitutionThreshold(std::max(kSlowestBounce, fall));
        Physics::Get().NoteTouch(a, b, FromBox2d(manifold.points[0]));
    }

  private:
    // What has entered a one-way collider from below or from the side passes through until it is clear of it.
    bool PassesThrough(const ColliderProxy& platform, const ColliderProxy& other, float upward) {
        if (!platform.collider.Settings().oneWay) return false;
        const Pair pair{platform.id, other.id};
        if (upward >= kLeastUpwardNormal && std::ranges::count(passedBefore_, pair) == 0) return false;
        passing_.push_back(pair);
        return true;
    }

    std::vector<Pair> passing_;
    std::vector<Pair> passedBefore_;
};

Physics::Physics()
    : listener_(std::make_unique<SolverListener>()), world_(std::make_unique<b2World>(b2Vec2{0, -kGravity})) {
    world_->SetAllowSleeping(false);
    world_->SetContactListener(listener_.get());
}

Physics::~Physics() = default;

void Physics::Add(BodyProxy& body) {
    // Parents come first, so that writing one back does not displace a body below it.
    const auto depth = [](const BodyProxy* proxy) { return DepthOf(proxy->body.object()); };
    const auto deeper =
        std::ranges::find_if(bodies_, [&](const BodyProxy* other) { return depth(other) > depth(&body); });
    bodies_.insert(deeper, &body);
    for (ColliderProxy* collider : colliders_) collider->attached = collider->attached && collider->body;
}

void Physics::Remove(BodyProxy& body) {
    for (ColliderProxy* collider : colliders_) {
        if (collider->body != &body) continue;
        collider->AttachTo(nullptr);
        collider->attached = false;
    }
    body.Release();
    std::erase(bodies_, &body);
}

void Physics::Add(ColliderProxy& collider) {
    collider.id = ++lastId_;
    collider.attached = false;
    colliders_.push_back(&collider);
}

void Physics::Remove(ColliderProxy& collider) {
    collider.Release();
    collider.AttachTo(nullptr);
    collider.id = 0;
    std::erase(colliders_, &collider);
}

void Physics::Attach(ColliderProxy& collider) {
    const Object& object = collider.collider.object();
    const Body* body = object.FindInParents<Body>();
    if (body && !body->Running()) body = nullptr;
    collider.AttachTo(body ? body->proxy_.get() : nullptr);
    collider.heard = HasListener(object) || (body && HasListener(body->object()));
}

const std::vector<ColliderProxy*>& Physics::Colliders() {
    const bool reparented = std::exchange(treeVersion_, World::Get().TreeVersion()) != World::Get().TreeVersion();
    for (ColliderProxy* collider : colliders_) {
        if (reparented || !collider->attached) Attach(*collider);
        collider->Refresh();
    }
    return colliders_;
}

void Physics::Step(float seconds) {
    touches_.clear();
    if (!bodies_.empty()) Solve(seconds);
    FindOverlaps();
    Report();
}

void Physics::Solve(float seconds) {
    for (BodyProxy* body : bodies_) body->Place(*world_);
    for (ColliderProxy* collider : Colliders()) collider->Push(*world_);
    for (BodyProxy* body : bodies_) body->Push(*world_);
    listener_->BeginStep();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    for (BodyProxy* body : bodies_) body->Pull();
}

void Physics::NoteTouch(ColliderProxy& a, ColliderProxy& b, Vec2 point) {
    if (!a.heard && !b.heard) return;
    touches_.push_back(a.id < b.id ? Touch{{a.id, b.id}, &a, &b, point} : Touch{{b.id, a.id}, &b, &a, point});
}

void Physics::FindOverlaps() {
    Colliders();
    // Sweep along x. The list stays nearly sorted from step to step.
    const auto left = [](const ColliderProxy* collider) { return collider->bounds.min.x; };
    for (size_t i = 1; i < colliders_.size(); ++i) {
        for (size_t j = i; j > 0 && left(colliders_[j]) < left(colliders_[j - 1]); --j) {
            std::swap(colliders_[j], colliders_[j - 1]);
        }
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderProxy& a = *colliders_[i];
        for (size_t j = i + 1; j < colliders_.size() && left(colliders_[j]) <= a.bounds.max.x; ++j) {
            ColliderProxy& b = *colliders_[j];
            if (!(a.heard || b.heard) || !a.bounds.Touches(b.bounds) || !a.Meets(b)) continue;
            const bool solid = !a.collider.Settings().trigger && !b.collider.Settings().trigger;
            const bool solved = solid && (a.Dynamic() || b.Dynamic());
            if (!solved && a.Overlaps(b)) NoteTouch(a, b, a.bounds.Intersection(b.bounds).Center());
        }
    }
}

void Physics::Report() {
    std::ranges::stable_sort(touches_, {}, &Touch::pair);
    const auto repeats = std::ranges::unique(touches_, {}, &Touch::pair);
    touches_.erase(repeats.begin(), repeats.end());

    for (const auto& [pair, first, second, point] : touches_) {
        const auto tellBoth = [&](Handler handler) {
            // An earlier handler may have switched either off. Once one side has been told, though, so is the other:
            // a bullet that vanishes on contact has still hit.
            if (Pair{first->id, second->id} != pair) return;
            Tell(*first, *second, handler, point);
            Tell(*second, *first, handler, point);
        };
        const bool trigger = first->collider.Settings().trigger || second->collider.Settings().trigger;
        if (!std::ranges::binary_search(touching_, pair)) {
            tellBoth(trigger ? &Component::OnTriggerEnter : &Component::OnCollisionEnter);
        }
        tellBoth(trigger ? &Component::OnTriggerStay : &Component::OnCollisionStay);
    }

    touching_.clear();
    for (const Touch& touch : touches_) touching_.push_back(touch.pair);
}

}  // namespace zomilo
