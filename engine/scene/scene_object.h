#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/lifetime.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

// A node of the scene: name, active flag, parent and ordered children, a local transform and its
// components. Owned by the Scene; hold ObjectRef/Ref handles, never raw pointers across frames.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }
    ObjectRef Handle() const { return ObjectRef(_control); }
    core::LifetimeToken Lifetime() const { return _lifetime.Token(); }
    bool IsDestroyed() const { return _control->object == nullptr; }

    // "Hidden" is inactive: a hidden object and everything under it is not updated, hit or drawn.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy.
    SceneObject* Parent() const { return _parent; }
    const std::vector<SceneObject*>& Children() const { return _children; }
    // Refused (false, nothing changes) when `parent` is this object or one of its descendants.
    bool SetParent(SceneObject* parent, bool worldPositionStays = true);
    // This object, or one of its ancestors.
    bool IsSelfOrAncestorOf(const SceneObject& other) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Child by path of names separated by '/', e.g. "Canvas/PanelHouse/ButtonShop".
    SceneObject* Find(std::string_view path) const;
    std::string Path() const;

    // Transform.
    Transform& Local() { return _local; }
    const Transform& Local() const { return _local; }
    core::Vec3 LocalPosition() const { return _local.position; }
    void SetLocalPosition(core::Vec3 p) { _local.position = p; }
    core::Vec3 LocalScale() const { return _local.scale; }
    void SetLocalScale(core::Vec3 s) { _local.scale = s; }
    core::Vec3 WorldPosition() const;
    void SetWorldPosition(core::Vec3 p);
    core::Vec3 WorldScale() const;
    float WorldRotation() const;
    // Maps a point in this object's local space to world space, and back.
    core::Vec3 LocalToWorld(core::Vec3 local) const;
    core::Vec3 WorldToLocal(core::Vec3 world) const;

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    Ref<T> GetRef() const;
    template <typename T>
    T* GetComponentInParent() const;  // this object first, then its ancestors
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Behaviour>>& Components() const { return _components; }

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name);
    void AttachComponent(std::unique_ptr<Behaviour> component);
    void PropagateActive(bool wasActive);

    Scene* _scene;
    std::string _name;
    bool _activeSelf = true;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    Transform _local;
    std::vector<std::unique_ptr<Behaviour>> _components;
    std::shared_ptr<detail::ObjectControl> _control;
    core::Lifetime _lifetime;
};

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
Ref<T> SceneObject::GetRef() const {
    T* c = GetComponent<T>();
    return c ? Ref<T>(Handle(), c) : Ref<T>();
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto walk = [&](auto& self, const SceneObject* o) -> void {
        if (!includeInactive && !o->_activeSelf) return;
        for (auto& c : o->_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : o->_children) self(self, child);
    };
    walk(walk, this);
    return out;
}

template <typename T>
Ref<T> MakeRef(T* component) {
    return component ? Ref<T>(component->Object().Handle(), component) : Ref<T>();
}

}  // namespace engine
