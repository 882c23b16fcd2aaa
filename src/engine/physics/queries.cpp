/*
 * Answers ray, point and circle questions about colliders in two passes. Candidates first narrows
 * them by layer and bounding box, then Box2D's shape tests run on the convex pieces of those left.
 * The tests use the pieces and the transform that each proxy holds, without asking a b2World.
 */
#include "engine/physics/queries.h"

#include "engine/physics/physics.h"
#include "engine/physics/proxies.h"
#include "engine/world/object.h"

namespace zomilo {
namespace {

// The colliders of those layers whose boxes touch an area, in the order of creation.
std::vector<const ColliderProxy*> Candidates(const Rect& area, Layers layers) {
    std::vector<const ColliderProxy*> found;
    for (const ColliderProxy* proxy : Physics::Get().Colliders()) {
        if (proxy->bounds.Touches(area) && (proxy->collider.Settings().layer & layers)) found.push_back(proxy);
    }
    // Callers lean on this order for ties: the stable sort in RaycastAll and the strict comparison
    // in OverlapPoint both leave the collider created earlier ahead.
    std::ranges::sort(found, {}, [](const ColliderProxy* proxy) { return proxy->collider.Serial(); });
    return found;
}

bool Contains(const ColliderProxy& proxy, Vec2 point) {
    return std::ranges::any_of(
        proxy.pieces, [&](const Piece& piece) { return piece.Get().TestPoint(proxy.transform, ToBox2d(point)); });
}

// How far along the segment it is first met, 0..1.
std::optional<float> Cast(const ColliderProxy& proxy, Vec2 from, Vec2 to) {
    // Box2D reports no hit for a ray that starts inside a shape, so that case is answered first.
    if (Contains(proxy, from)) return 0.0f;
    std::optional<float> nearest;
    for (const Piece& piece : proxy.pieces) {
        // Each hit shortens the ray for the pieces after it. Once one is met at 0.4, a later piece
        // counts only up to 0.4, so the last hit stored is the nearest.
        const b2RayCastInput ray{ToBox2d(from), ToBox2d(to), nearest.value_or(1)};
        b2RayCastOutput hit;
        if (piece.Get().RayCast(&hit, ray, proxy.transform, 0)) nearest = hit.fraction;
    }
    return nearest;
}

}  // namespace

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, Layers layers) {
    const Vec2 end = origin + WithLength(direction, length);
    std::vector<RayHit> hits;
    // The two corners are sorted by component, since a ray that runs left or down would otherwise
    // give a box turned inside out.
    for (const ColliderProxy* proxy : Candidates({glm::min(origin, end), glm::max(origin, end)}, layers)) {
        if (const std::optional<float> along = Cast(*proxy, origin, end)) {
            // The fraction scales the length: met at 0.25 of a ray of length 8, the distance is 2.
            hits.push_back({&proxy->collider.object(), &proxy->collider, Lerp(origin, end, *along), *along * length});
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, Layers layers) {
    const std::vector<RayHit> hits = RaycastAll(origin, direction, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

Collider* OverlapPoint(Vec2 point, Layers layers) {
    Collider* front = nullptr;
    for (const ColliderProxy* proxy : Candidates({point, point}, layers)) {
        // A smaller Z is further in front. The cheap comparison goes first and spares colliders
        // behind the present one the exact test.
        const bool inFront = !front || proxy->collider.object().Z() < front->object().Z();
        if (inFront && Contains(*proxy, point)) front = &proxy->collider;
    }
    return front;
}

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, Layers layers) {
    b2CircleShape circle;
    circle.m_radius = radius;
    // The circle's own centre stays at its default of zero, so the transform alone places it.
    const b2Transform where{ToBox2d(center), b2Rot{0}};
    std::vector<Collider*> found;
    for (const ColliderProxy* proxy : Candidates({center - radius, center + radius}, layers)) {
        if (proxy->Overlaps(circle, where)) found.push_back(&proxy->collider);
    }
    return found;
}

}  // namespace zomilo
