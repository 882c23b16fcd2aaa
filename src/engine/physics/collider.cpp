#include "engine/physics/collider.h"

#include <box2d/b2_distance.h>

#include "engine/physics/physics.h"
#include "engine/physics/proxies.h"
#include "engine/world/object.h"

namespace zomilo {
namespace {

// Box2D cannot work with less; a collider scaled below it keeps this much.
constexpr float kLeastExtent = 0.02f;
// Rounding moves a collider within its body's frame by less than this.
constexpr float kReshapeTolerance = 1e-4f;
constexpr int kOutlineCorners = 48;

Piece CirclePiece(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(center);
    circle.m_radius = std::max(radius, kLeastExtent / 2);
    return {circle};
}

// Scales an axis up to where the shape's extent along it is one that Box2D accepts.
Vec2 AtLeast(Vec2 axis, float extent, Vec2 fallback) {
    const float least = kLeastExtent / extent;
    return glm::length(axis) >= least ? axis : (axis == Vec2{} ? fallback * least : WithLength(axis, least));
}

Piece PolygonPiece(std::span<const Vec2> corners, Affine place) {
    Rect box{corners[0], corners[0]};
    for (const Vec2 corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    place.x = AtLeast(place.x, box.Size().x, place.y == Vec2{} ? Vec2{1, 0} : WithLength({place.y.y, -place.y.x}, 1));
    place.y = AtLeast(place.y, box.Size().y, WithLength({-place.x.y, place.x.x}, 1));

    if (corners.size() > b2_maxPolygonVertices) Panic("A collider's polygon has at most eight corners.");
    b2Vec2 points[b2_maxPolygonVertices];
    std::ranges::transform(corners, points, [&](Vec2 corner) { return ToBox2d(place.Point(corner)); });
    b2PolygonShape polygon;
    polygon.Set(points, int(corners.size()));
    return {polygon};
}

Piece BoxPiece(Vec2 size, const Affine& place) {
    const Vec2 half = glm::max(size, kLeastExtent) * 0.5f;
    const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    return PolygonPiece(corners, place);
}

std::vector<Piece> Pieces(const Circle& circle, const Affine& place) {
    return {CirclePiece(place.origin, circle.radius * std::max(glm::length(place.x), glm::length(place.y)))};
}

std::vector<Piece> Pieces(const Box& box, const Affine& place) { return {BoxPiece({box.width, box.height}, place)}; }

std::vector<Piece> Pieces(const Polygon& polygon, const Affine& place) {
    return {PolygonPiece(polygon.corners, place)};
}

std::vector<Piece> Pieces(const Capsule& capsule, const Affine& place) {
    Vec2 along = place.x * capsule.width;
    Vec2 across = place.y * capsule.height;
    if (glm::length(along) < glm::length(across)) std::swap(along, across);
    const float thickness = glm::length(across);
    const float straight = glm::length(along) - thickness;
    if (straight < kLeastExtent) return {CirclePiece(place.origin, thickness / 2)};

    const Vec2 end = WithLength(along, straight / 2);
    // A polygon has a skin; without it the middle would stand out beyond the ends.
    const Vec2 middle{straight, thickness - 2 * b2_polygonRadius};
    return {CirclePiece(place.origin - end, thickness / 2), CirclePiece(place.origin + end, thickness / 2),
            BoxPiece(middle, Affine::From(place.origin, AngleOf(along)))};
}

bool Near(const Affine& a, const Affine& b) {
    const Vec2 difference = glm::abs(a.x - b.x) + glm::abs(a.y - b.y) + glm::abs(a.origin - b.origin);
    return difference.x + difference.y < kReshapeTolerance;
}

// The point of a piece that lies furthest in a direction.
b2Vec2 Furthest(const Piece& piece, b2Vec2 direction) {
    b2DistanceProxy proxy;
    proxy.Set(&piece.Get(), 0);
    return proxy.GetSupportVertex(direction) + proxy.m_radius * direction;
}

}  // namespace

Collider::Collider(Def def) : def_(std::move(def)), proxy_(std::make_unique<ColliderProxy>(*this)) {
    SetEnabled(def_.enabled);
}

Collider::~Collider() = default;

void Collider::SetShape(Shape shape, Vec2 offset) {
    def_.shape = std::move(shape);
    def_.offset = offset;
    proxy_->Invalidate();
}

Rect Collider::Bounds() const {
    proxy_->Refresh();
    return proxy_->bounds;
}

std::vector<Vec2> Collider::Outline() const {
    proxy_->Refresh();
    std::vector<Vec2> outline;
    for (int i = 0; i < kOutlineCorners; ++i) {
        const b2Vec2 direction = ToBox2d(Heading((float(i) + 0.5f) * 360 / kOutlineCorners));
        const auto reach = [&](const Piece& piece) { return b2Dot(Furthest(piece, direction), direction); };
        const Piece& outermost = *std::ranges::max_element(proxy_->pieces, {}, reach);
        outline.push_back(FromBox2d(b2Mul(proxy_->transform, Furthest(outermost, direction))));
    }
    return outline;
}

void Collider::OnEnable() { Physics::Get().Add(*proxy_); }

void Collider::OnDisable() { Physics::Get().Remove(*proxy_); }

Frame Frame::Of(const Object& object) { return {object.Position(), object.Rotation()}; }

void ColliderProxy::Refresh() {
    const Object& object = collider.object();
    if (object.PoseVersion() == poseVersion_) return;
    poseVersion_ = object.PoseVersion();

    frame_ = Frame::Of(body ? body->body.object() : object);
    const Affine rigid = Affine::From(frame_.position, frame_.rotation);
    transform.p = ToBox2d(rigid.origin);
    transform.q.c = rigid.x.x;
    transform.q.s = rigid.x.y;

    const Affine toFrame = rigid.Inverse() * object.ToWorld() * Affine{.origin = collider.Settings().offset};
    if (!shaped_ || !Near(toFrame, toFrame_)) {
        Release();
        pieces = std::visit([&](const auto& shape) { return Pieces(shape, toFrame); }, collider.Settings().shape);
        toFrame_ = toFrame;
        shaped_ = true;
    }

    b2AABB all;
    pieces[0].Get().ComputeAABB(&all, transform, 0);
    for (const Piece& piece : std::span(pieces).subspan(1)) {
        b2AABB box;
        piece.Get().ComputeAABB(&box, transform, 0);
        all.Combine(box);
    }
    bounds = {FromBox2d(all.lowerBound), FromBox2d(all.upperBound)};
}

void ColliderProxy::AttachTo(BodyProxy* carrier) {
    attached = true;
    if (carrier == body) return;
    Release();
    body = carrier;
    Invalidate();
}

void ColliderProxy::Push(b2World& world) {
    const Collider::Def& settings = collider.Settings();
    if (settings.trigger) return;
    if (!body && !anchor_) {
        b2BodyDef def;
        def.position = transform.p;
        def.angle = Radians(frame_.rotation);
        anchor_ = world.CreateBody(&def);
    } else if (anchor_ && anchored_ != frame_) {
        frame_.PlaceBody(*anchor_);
    }
    anchored_ = frame_;

    if (!fixtures_.empty()) return;
    for (const Piece& piece : pieces) {
        b2FixtureDef def;
        def.shape = &piece.Get();
        def.friction = settings.friction;
        def.restitution = settings.restitution;
        def.filter.categoryBits = settings.layer;
        def.filter.maskBits = Layers(~settings.ignores);
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back((body ? body->native : anchor_)->CreateFixture(&def));
    }
}

void ColliderProxy::Release() {
    for (b2Fixture* fixture : std::exchange(fixtures_, {})) fixture->GetBody()->DestroyFixture(fixture);
    if (anchor_) anchor_->GetWorld()->DestroyBody(anchor_);
    anchor_ = nullptr;
}

bool ColliderProxy::Overlaps(const b2Shape& shape, const b2Transform& where) const {
    return std::ranges::any_of(
        pieces, [&](const Piece& piece) { return b2TestOverlap(&piece.Get(), 0, &shape, 0, transform, where); });
}

bool ColliderProxy::Overlaps(const ColliderProxy& other) const {
    return std::ranges::any_of(other.pieces,
                               [&](const Piece& piece) { return Overlaps(piece.Get(), other.transform); });
}

bool ColliderProxy::Meets(const ColliderProxy& other) const {
    const Collider::Def& mine = collider.Settings();
    const Collider::Def& theirs = other.collider.Settings();
    const bool oneThing = &collider.object() == &other.collider.object() || (body && body == other.body);
    return !oneThing && (mine.layer & ~theirs.ignores) && (theirs.layer & ~mine.ignores);
}

}  // namespace zomilo
