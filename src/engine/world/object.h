#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/world/component.h"

namespace zomilo {

// The kind of an object, for contacts and searches.
enum class Tag : uint8_t { none, player, marble, enemy, wall, prop, bullet, ball, renderPlane };

// A node of a scene: a place in the world that owns its components and its children.
// Positions are world units with y up and smaller z in front; angles are degrees, counter-clockwise.
class Object : public Referable {
  public:
    struct Def {
        std::string name;
        Tag tag = Tag::none;
        // All relative to the parent.
        Vec2 position{};
        float z = 0;
        float rotation = 0;
        Vec2 scale{1, 1};
        bool active = true;
    };

    Object(Object* parent, Def def);
    ~Object();

    std::string name;
    Tag tag;
    // Fades whatever it and its descendants draw, 0..1.
    float opacity = 1;

    // ---- The tree

    Object& Spawn(Def def);
    Object* Parent() const { return parent_; }
    std::span<const std::unique_ptr<Object>> Children() const { return children_; }
    // Keeps the world position, rotation and scale.
    void SetParent(Object& parent);
    // Moves it out of its scene, so that it survives every load.
    void KeepAcrossScenes();

    bool ActiveSelf() const { return activeSelf_; }
    // It and all its ancestors are active, in a live scene.
    bool Active() const { return active_; }
    void SetActive(bool active);

    // It stops running at once and is freed, with its descendants, at the end of the frame.
    void Destroy();
    bool Destroyed() const { return destroyed_ || (parent_ && parent_->Destroyed()); }

    // ---- Components

    // In a live scene the component comes alive at once: spawn the object inactive to finish building it first.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        adopter_ = this;
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), HooksOf<T>()));
    }
    template <std::derived_from<Component> T>
    T& Add(typename T::Def&& def) {
        return Add<T, typename T::Def>(std::move(def));
    }

    // These search by type; what is needed every frame is better handed over when the scene is built.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) Panic(name + " has no component for " + __PRETTY_FUNCTION__);
        return *found;
    }
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->FindInChildren<T>();
        return found;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    // ---- In the world. What is written reads back exactly.

    Vec2 Position() const { return ToWorld().origin; }
    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    float Z() const { return Pose().z; }
    void SetPosition(Vec2 position);
    void SetPosition(Vec2 position, float z);
    void SetX(float x) { SetPosition({x, Y()}); }
    void SetY(float y) { SetPosition({X(), y}); }
    void SetZ(float z);
    // Along the world's axes.
    void Move(Vec2 offset) { SetPosition(Position() + offset); }
    // Along its own turned axes.
    void Translate(Vec2 offset) { Move(Affine::From({}, Rotation()).Vector(offset)); }

    // In [0, 360).
    float Rotation() const { return Pose().rotation; }
    void SetRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    const Affine& ToWorld() const { return Pose().toWorld; }
    // Changes whenever ToWorld may have.
    uint32_t PoseVersion() const { return Pose().version; }

    // ---- Relative to the parent

    Vec2 LocalPosition() const { return localPosition_; }
    float LocalZ() const { return localZ_; }
    float LocalRotation() const { return localRotation_; }
    Vec2 Scale() const { return scale_; }
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x) { SetLocalPosition({x, localPosition_.y}); }
    void SetLocalY(float y) { SetLocalPosition({localPosition_.x, y}); }
    void SetLocalZ(float z);
    void SetLocalRotation(float degrees);
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2{scale, scale}); }
    void SetScaleX(float x) { SetScale({x, scale_.y}); }
    void SetScaleY(float y) { SetScale({scale_.x, y}); }

  private:
    friend class Component;
    friend class World;

    struct WorldPose {
        Affine toWorld;
        float z = 0;
        float rotation = 0;
        uint32_t version = 0;
    };

    static Object& TakeAdopter();
    Component& Adopt(std::unique_ptr<Component> component, uint8_t hooks);
    std::unique_ptr<Object> Detach();
    bool Live() const { return parent_ ? parent_->Live() : live_; }
    void RefreshActive();
    void MarkActive();
    void RefreshComponents();

    const WorldPose& Pose() const {
        if (stale_) ComputePose();
        return pose_;
    }
    void ComputePose() const;
    WorldPose& RewritePose();
    void MarkStale();
    Vec2 WorldScale() const;

    // The object whose Add is constructing a component.
    static inline Object* adopter_ = nullptr;

    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_;
    bool active_;
    bool destroyed_ = false;
    // Of a root: its scene has been activated.
    bool live_ = false;

    Vec2 localPosition_;
    float localZ_;
    float localRotation_;
    Vec2 scale_;
    mutable WorldPose pose_;
    mutable bool stale_ = true;
};

// Snapshots of the active objects of the live scenes.
std::vector<Object*> FindAllWithTag(Tag tag);
Object* FindWithTag(Tag tag);
Object* FindByName(std::string_view name);

}  // namespace zomilo
