#pragma once
#include <memory>

namespace engine {

class SceneObject;

namespace detail {
// Shared between an object and every handle to it; emptied the moment the object is destroyed.
struct ObjectControl {
    SceneObject* object = nullptr;
};
}  // namespace detail

// A handle to a scene object that turns empty when the object is destroyed, so a destroyed
// object counts as absent everywhere it is still referred to. Safe to keep past the scene.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(std::shared_ptr<detail::ObjectControl> control) : _control(std::move(control)) {}

    SceneObject* Get() const { return _control ? _control->object : nullptr; }
    SceneObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { _control.reset(); }
    // Two handles are equal when they name the same object (alive or not).
    bool operator==(const ObjectRef& o) const { return _control == o._control; }

private:
    std::shared_ptr<detail::ObjectControl> _control;
};

// A handle to a component: empty once its object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(ObjectRef object, T* component) : _object(std::move(object)), _component(component) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : _object(o.Object()), _component(o.Raw()) {}

    T* Get() const { return _object ? _component : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { *this = Ref(); }

    const ObjectRef& Object() const { return _object; }
    T* Raw() const { return _component; }

private:
    ObjectRef _object;
    T* _component = nullptr;
};

}  // namespace engine
