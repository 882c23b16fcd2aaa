/*
 * Keeps a tree in which parents own their children and each object caches two things that depend
 * on its ancestors: its activity and its world pose. Activity is pushed down: a change marks the
 * whole subtree, then refreshes its components. Poses are pulled: a change marks the descendants
 * stale, and the next read computes them from their parents. The setters keep local values and the
 * cached pose in step. Searches start at the World's roots and skip inactive branches.
 */
#include "engine/world/object.h"

#include <utility>

#include "engine/world/world.h"

namespace zomilo {
namespace {

// Depth first, until the visitor returns false.
bool VisitActive(Object& object, const auto& visit) {
    // True passes over this branch only; the search goes on with its siblings.
    if (!object.Active()) return true;
    return visit(object) &&
           std::ranges::all_of(object.Children(), [&](const auto& child) { return VisitActive(*child, visit); });
}

void VisitActive(const auto& visit) {
    for (Object* root : World::Get().Roots()) {
        if (!VisitActive(*root, visit)) return;
    }
}

Object* FindFirst(const auto& matches) {
    Object* found = nullptr;
    VisitActive([&](Object& object) {
        if (matches(object)) found = &object;
        return !found;
    });
    return found;
}

}  // namespace

Object::Object(Object* parent, Def def)
    : name(std::move(def.name)),
      tag(def.tag),
      parent_(parent),
      activeSelf_(def.active),
      active_(def.active && parent && parent->active_),
      localPosition_(def.position),
      localZ_(def.z),
      localRotation_(WrapDegrees(def.rotation)),
      scale_(def.scale) {}

Object::~Object() {
    // Later components may hold references to earlier ones.
    while (!components_.empty()) components_.pop_back();
}

Object& Object::Spawn(Def def) { return *children_.emplace_back(std::make_unique<Object>(this, std::move(def))); }

// Each Add names one adopter and the component's base constructor uses it up, so the rest of that
// constructor may call Add for children without a clash.
Object& Object::TakeAdopter() {
    if (!adopter_) Panic("A component is made by Object::Add.");
    return *std::exchange(adopter_, nullptr);
}

Component& Object::Adopt(std::unique_ptr<Component> component, uint8_t hooks) {
    component->hooks_ = hooks;
    // Stored before Wake, so that Awake can already find it by type. The reference is to the
    // component itself and holds even if Awake adds more and the vector grows.
    Component& adopted = *components_.emplace_back(std::move(component));
    if (Live()) adopted.Wake();
    return adopted;
}

// Needs a parent, whose list owns the object. The caller must keep the result, or the object is
// freed with its subtree.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::SetParent(Object& parent) {
    if (&parent == parent_) return;
    const WorldPose pose = Pose();
    const Vec2 worldScale = WorldScale();
    const Vec2 parentScale = parent.WorldScale();

    // Detach searches the list of parent_, so it has to come before parent_ changes.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    // A world scale of 6 under a parent of 3 becomes 2. If the new parent has a zero on either
    // axis, the local scale stays as it was.
    if (parentScale.x != 0 && parentScale.y != 0) scale_ = worldScale / parentScale;
    // The cached poses belong to the old parent. They are computed anew under the new one, and the
    // rotation, position and depth saved above are then written over this object's.
    MarkStale();
    SetRotation(pose.rotation);
    SetPosition(pose.toWorld.origin, pose.z);
    World::Get().NoteReparenting();
    RefreshActive();
}

void Object::KeepAcrossScenes() { SetParent(World::Get().Persistent()); }

void Object::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshActive();
}

void Object::Destroy() {
    if (destroyed_) return;
    // Set before the refresh, because MarkActive reads it, and before any callback, so that a
    // second Destroy from there does nothing.
    destroyed_ = true;
    World::Get().QueueDestruction(*this);
    RefreshActive();
}

// In two passes, so that a callback finds the whole subtree in its new state.
void Object::RefreshActive() {
    MarkActive();
    RefreshComponents();
}

void Object::MarkActive() {
    // Reads the parent's cached flag, so parents must be marked before children. activeSelf_ is
    // left alone: a child switched on under an inactive parent comes back with it.
    active_ = activeSelf_ && !destroyed_ && (parent_ ? parent_->active_ : live_);
    for (const auto& child : children_) child->MarkActive();
}

void Object::RefreshComponents() {
    // By index: a callback may add to either list.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
    for (size_t i = 0; i < children_.size();) {
        Object* child = children_[i].get();
        child->RefreshComponents();
        // A child that moved out has left its place to the next.
        if (child->parent_ == this) ++i;
    }
}

void Object::MarkStale() {
    // The descendants of a stale object are stale already.
    if (std::exchange(stale_, true)) return;
    for (const auto& child : children_) child->MarkStale();
}

void Object::ComputePose() const {
    pose_.toWorld = Affine::From(localPosition_, localRotation_, scale_);
    pose_.z = localZ_;
    pose_.rotation = localRotation_;
    if (parent_) {
        const WorldPose& above = parent_->Pose();
        pose_.toWorld = above.toWorld * pose_.toWorld;
        pose_.z += above.z;
        // Mirroring reverses the sense of a turn: a child at 20 under a mirrored parent at 30
        // stands at 10, not 50.
        const bool mirrored = above.toWorld.Determinant() < 0;
        pose_.rotation = WrapDegrees(above.rotation + (mirrored ? -localRotation_ : localRotation_));
    }
    ++pose_.version;
    stale_ = false;
}

// World values are written into the pose itself: derived from the local ones again, they would come back rounded.
Object::WorldPose& Object::RewritePose() {
    // Brings the other fields up to date before the caller overwrites one. Only the children are
    // marked stale, since marking this object would discard what is written.
    Pose();
    ++pose_.version;
    for (const auto& child : children_) child->MarkStale();
    return pose_;
}

// Multiplies axis by axis and leaves rotation out: (2, 1) under (3, 1) gives (6, 1) at any angle.
Vec2 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Object::SetPosition(Vec2 position) {
    RewritePose().toWorld.origin = position;
    // Takes the offset back through the parent's turn and scale: world x 14 under an unturned
    // parent at 10 with scale 2 is local x 2.
    localPosition_ = parent_ ? parent_->ToWorld().Inverse().Vector(position - parent_->Position()) : position;
}

void Object::SetPosition(Vec2 position, float z) {
    SetPosition(position);
    SetZ(z);
}

void Object::SetZ(float z) {
    RewritePose().z = z;
    localZ_ = parent_ ? z - parent_->Z() : z;
}

void Object::SetRotation(float degrees) {
    const float relative = parent_ ? degrees - parent_->Rotation() : degrees;
    // Undoes ComputePose: 50 under a mirrored parent at 30 is 20 apart, stored as -20 wrapped to
    // 340, and 30 - 340 wraps to 50 again.
    SetLocalRotation(parent_ && parent_->ToWorld().Determinant() < 0 ? -relative : relative);
    pose_.rotation = WrapDegrees(degrees);
}

void Object::SetLocalPosition(Vec2 position) {
    localPosition_ = position;
    RewritePose().toWorld.origin = parent_ ? parent_->ToWorld().Point(position) : position;
}

void Object::SetLocalZ(float z) {
    localZ_ = z;
    RewritePose().z = parent_ ? parent_->Z() + z : z;
}

void Object::SetLocalRotation(float degrees) {
    // A copy, because ComputePose overwrites pose_. Turning an object about its own origin moves
    // neither that origin nor its depth, so both are put back unrounded.
    const WorldPose before = Pose();
    localRotation_ = WrapDegrees(degrees);
    MarkStale();
    ComputePose();
    pose_.toWorld.origin = before.toWorld.origin;
    pose_.z = before.z;
}

void Object::SetScale(Vec2 scale) {
    if (scale == scale_) return;
    const float rotation = Rotation();
    scale_ = scale;
    // The angle is unchanged; the call rebuilds the matrix with the new scale, keeps position and
    // depth, and marks the descendants stale.
    SetLocalRotation(localRotation_);
    pose_.rotation = rotation;
}

std::vector<Object*> FindAllWithTag(Tag tag) {
    std::vector<Object*> found;
    VisitActive([&](Object& object) {
        if (object.tag == tag) found.push_back(&object);
        return true;
    });
    return found;
}

Object* FindWithTag(Tag tag) {
    return FindFirst([tag](const Object& object) { return object.tag == tag; });
}

Object* FindByName(std::string_view name) {
    return FindFirst([name](const Object& object) { return object.name == name; });
}

}  // namespace zomilo
