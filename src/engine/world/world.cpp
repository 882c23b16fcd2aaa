/*
 * Owns the root objects and decides when their components are called. Activate wakes a scene's
 * components, RunStarts makes the enabled ones ready, and Run then calls the ready ones phase by
 * phase from lists that Register fills. Destroyed objects wait in doomed_ until FreeDestroyed,
 * which tells their components, removes the raw pointers to them and then frees the objects. The
 * lists don't own their components, so that order matters.
 */
#include "engine/world/world.h"

#include <utility>

namespace zomilo {
namespace {

// Indexed by Component::Hook, as phases_ is, so the order here must match that enum.
constexpr std::array kPhaseCallbacks = {&Component::FixedUpdate, &Component::EarlyUpdate, &Component::Update,
                                        &Component::Animate, &Component::LateUpdate};

void GatherComponents(const Object& object, std::vector<Component*>& all) {
    for (const auto& component : object.Components()) all.push_back(component.get());
    for (const auto& child : object.Children()) GatherComponents(*child, all);
}

}  // namespace

// The persistent root is activated first, which makes it roots_.front() for good; Clear starts at
// index 1 to spare it.
World::World(uint64_t seed) : logicRandom(seed), particleRandom(~seed) {
    Activate(std::make_unique<Object>(nullptr, Object::Def{.name = "Persistent"}));
}

World::~World() { Clear(); }

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

Object& World::Activate(std::unique_ptr<Object> scene) {
    Object& root = *roots_.emplace_back(std::move(scene));
    std::vector<Component*> components;
    GatherComponents(root, components);
    // The gathering went down the tree, but waking follows the serials.
    std::ranges::sort(components, {}, &Component::Serial);
    root.live_ = true;
    root.MarkActive();
    for (Component* component : components) component->Wake();
    return root;
}

void World::Clear() {
    // The scenes go first, because their last callbacks may still call the services.
    for (size_t i = 1; i < roots_.size(); ++i) roots_[i]->Destroy();
    FreeDestroyed();
    // From the back and one at a time, so a persistent object can still reach the siblings ahead
    // of it in its OnDestroy.
    while (!Persistent().Children().empty()) {
        Persistent().Children().back()->Destroy();
        FreeDestroyed();
    }
}

void World::Register(Component& component) {
    components_.push_back(&component);
    for (size_t phase = 0; phase < phases_.size(); ++phase) {
        if (component.Has(Component::Hook(phase))) phases_[phase].push_back(&component);
    }
}

void World::RunStarts() {
    // What a Start enables starts in the same frame, after those that were waiting.
    while (!starting_.empty()) {
        std::vector<Component*> batch = std::exchange(starting_, {});
        std::ranges::sort(batch, {}, &Component::Serial);
        for (Component* component : batch) {
            // Disabled again while it waited; it gets neither its Start nor ready_ from this
            // batch.
            if (!component->running_) continue;
            component->ready_ = true;
            // A component enabled again passes through here to become ready, but started_ keeps
            // Start from running twice.
            if (!std::exchange(component->started_, true)) component->Start();
        }
    }
}

void World::Run(Component::Hook phase) {
    const std::vector<Component*>& components = phases_[phase];
    const auto callback = kPhaseCallbacks[phase];
    // By index: a callback may add components, which are not ready before the next frame.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->ready_) (components[i]->*callback)();
    }
}

void World::ForEachRunning(const std::function<void(Component&)>& visit) {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->running_) visit(*components_[i]);
    }
}

void World::FreeDestroyed() {
    if (doomed_.empty()) return;
    // All of them take their leave before any is freed, so that the references between them still hold.
    for (size_t told = 0; told < doomed_.size();) {
        told = doomed_.size();
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (!component.awake_ || !component.object().Destroyed()) continue;
            component.awake_ = false;
            component.OnDestroy();
        }
    }

    const auto dead = [](const Component* component) { return component->object().Destroyed(); };
    std::erase_if(components_, dead);
    std::erase_if(starting_, dead);
    for (auto& phase : phases_) std::erase_if(phase, dead);

    for (const Ref<Object>& doomed : std::exchange(doomed_, {})) {
        // The Ref reads null if the object has already died, as when it was queued twice.
        if (!doomed) continue;
        if (doomed->Parent()) {
            doomed->Detach();
        } else {
            std::erase_if(roots_, [root = doomed.get()](const auto& candidate) { return candidate.get() == root; });
        }
    }
}

}  // namespace zomilo
