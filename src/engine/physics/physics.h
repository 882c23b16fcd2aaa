#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/current.h"
#include "engine/math.h"

class b2World;

namespace zomilo {

struct BodyProxy;
struct ColliderProxy;

// Steps the bodies and reports the contacts. Box2D solves what involves a dynamic body and two solid colliders; every
// other contact is found here, by overlap. The engine drives it; game code has no need of it.
class Physics : public Current<Physics> {
  public:
    static constexpr float kGravity = 9.81f;

    Physics();
    ~Physics();

    void Step(float seconds);

    void Add(BodyProxy& body);
    void Remove(BodyProxy& body);
    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    // The running colliders, up to date with their transforms.
    const std::vector<ColliderProxy*>& Colliders();

  private:
    class SolverListener;

    // The ids of two colliders, the smaller first.
    using Pair = std::pair<uint64_t, uint64_t>;
    struct Touch {
        Pair pair;
        ColliderProxy* first;
        ColliderProxy* second;
        Vec2 point;
    };

    void NoteTouch(ColliderProxy& a, ColliderProxy& b, Vec2 point);
    void Attach(ColliderProxy& collider);
    void Solve(float seconds);
    void FindOverlaps();
    void Report();

    std::unique_ptr<SolverListener> listener_;
    std::unique_ptr<b2World> world_;
    std::vector<BodyProxy*> bodies_;
    std::vector<ColliderProxy*> colliders_;
    uint64_t lastId_ = 0;
    uint32_t treeVersion_ = 0;

    std::vector<Touch> touches_;
    // Sorted: the pairs that touched in the step before.
    std::vector<Pair> touching_;
};

}  // namespace zomilo
