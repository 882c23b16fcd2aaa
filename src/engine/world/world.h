#pragma once

#include <array>
#include <vector>

#include "engine/current.h"
#include "engine/random.h"
#include "engine/world/delayed_calls.h"
#include "engine/world/object.h"

namespace zomilo {

// Owns the live objects and calls their components. The engine drives it; game code has no need of it.
class World : public Current<World> {
  public:
    explicit World(uint64_t seed);
    ~World();

    Generator logicRandom;
    // Particles draw from their own, so that a change of looks changes no game.
    Generator particleRandom;
    DelayedCalls delayedCalls;

    // The parent of what survives scene loads.
    Object& Persistent() { return *roots_.front(); }
    std::vector<Object*> Roots() const;
    // Brings a scene to life: every Awake and OnEnable, in creation order.
    Object& Activate(std::unique_ptr<Object> scene);
    // Destroys every scene and every persistent object, at once.
    void Clear();

    void RunStarts();
    void Run(Component::Hook phase);
    void ForEachRunning(const std::function<void(Component&)>& visit);
    // The safe point: frees what has been destroyed.
    void FreeDestroyed();

    // Changes whenever an object gets another parent.
    uint32_t TreeVersion() const { return treeVersion_; }

  private:
    friend class Component;
    friend class Object;

    uint64_t NextSerial() { return ++lastSerial_; }
    void Register(Component& component);
    void QueueStart(Component& component) { starting_.push_back(&component); }
    void QueueDestruction(Object& object) { doomed_.emplace_back(&object); }
    void NoteReparenting() { ++treeVersion_; }

    // The persistent root first, then the live scenes.
    std::vector<std::unique_ptr<Object>> roots_;
    // In the order of waking: every component, and those of each phase of the frame.
    std::vector<Component*> components_;
    std::array<std::vector<Component*>, Component::kLateUpdate + 1> phases_;
    std::vector<Component*> starting_;
    std::vector<Ref<Object>> doomed_;
    uint64_t lastSerial_ = 0;
    uint32_t treeVersion_ = 0;
};

}  // namespace zomilo
