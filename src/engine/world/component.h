#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/world/ref.h"

namespace zomilo {

class Object;
struct Contact;

// Names one delayed call. The default names none.
enum class CallId : uint64_t {};

// A piece of behaviour or data on an Object, made by Object::Add. Its constructor may use object() and build children,
// but runs while its scene is only loading: whatever touches the running game belongs in Awake or Start.
class Component : public Referable {
  public:
    // The callbacks that are not worth a call unless a class overrides them.
    enum Hook { kFixedUpdate, kEarlyUpdate, kUpdate, kAnimate, kLateUpdate, kContact };

    virtual ~Component() = default;

    Object& object() const { return *object_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object of a live scene.
    bool Running() const { return running_; }
    // Counts up in the order of creation.
    uint64_t Serial() const { return serial_; }
    bool Has(Hook hook) const { return hooks_ >> hook & 1; }

    // Calls after that much game time, also while inactive, unless the component has died by then.
    CallId Invoke(float seconds, std::function<void()> call);
    template <std::derived_from<Component> Self, class Result>
    CallId Invoke(float seconds, Result (Self::*method)()) {
        return Invoke(seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    bool IsInvoking(CallId call) const;
    void CancelInvoke(CallId call);
    void CancelInvokes();

    // Once, when it comes alive, whether it runs or not.
    virtual void Awake() {}
    // At once, each time it begins or ceases to run.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, at the start of the first frame in which it runs.
    virtual void Start() {}
    // At the end of the frame in which it was destroyed, or with its scene.
    virtual void OnDestroy() {}

    // The frame, in order. FixedUpdate and the contacts are left out while game time stands still.
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    // For reading input devices only.
    virtual void EarlyUpdate() {}
    virtual void Update() {}
    virtual void Animate() {}
    virtual void LateUpdate() {}

    // Between frames.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

  protected:
    Component();

  private:
    friend class Object;
    friend class World;

    void Wake();
    void Refresh();

    Object* object_;
    uint64_t serial_;
    uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    // It was running when this frame's starts were made, and has been since.
    bool ready_ = false;
};

template <class Method>
concept InheritedFromComponent =
    std::same_as<Method, void (Component::*)()> || std::same_as<Method, void (Component::*)(const Contact&)>;

// The Hook bits of a class. An override that is not public fails the test too, and so counts, as it should.
template <class T>
constexpr uint8_t HooksOf() {
#define ZOMILO_OVERRIDES(method) \
    !requires { requires InheritedFromComponent<decltype(&T::method)>; }
    constexpr bool overrides[] = {
        ZOMILO_OVERRIDES(FixedUpdate),
        ZOMILO_OVERRIDES(EarlyUpdate),
        ZOMILO_OVERRIDES(Update),
        ZOMILO_OVERRIDES(Animate),
        ZOMILO_OVERRIDES(LateUpdate),
        ZOMILO_OVERRIDES(OnCollisionEnter) || ZOMILO_OVERRIDES(OnCollisionStay) || ZOMILO_OVERRIDES(OnTriggerEnter) ||
            ZOMILO_OVERRIDES(OnTriggerStay),
    };
#undef ZOMILO_OVERRIDES
    uint8_t hooks = 0;
    for (int hook = 0; hook <= Component::kContact; ++hook) hooks |= uint8_t(overrides[hook] << hook);
    return hooks;
}

}  // namespace zomilo
