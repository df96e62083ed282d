#pragma once
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/assert.h"
#include "engine/scene/object_ref.h"

namespace engine {

// The services of one scene, found by type: what used to be reached through static instances.
// Two scenes (two game sessions in one process) never share one.
//  - Components that serve the scene (the house, the game camera) are registered by handle:
//    Set<T>(ref) in their Awake, and Get<T>() gives a handle that empties when the object is
//    destroyed, so a stale service counts as absent.
//  - Plain objects the scene owns (the physics world) are made on first need with Emplace<T>()
//    and found with Find<T>(); they outlive every object of the scene.
class SceneServices {
public:
    SceneServices() = default;
    SceneServices(const SceneServices&) = delete;
    SceneServices& operator=(const SceneServices&) = delete;
    ~SceneServices() {
        // Last made, first gone: a later service may use an earlier one while it goes.
        while (!_ownedOrder.empty()) {
            _owned.erase(_ownedOrder.back());
            _ownedOrder.pop_back();
        }
    }

    template <class T>
    void Set(Ref<T> component) {
        _components[std::type_index(typeid(T))] = Registered{component.Object(), component.Raw()};
    }
    // Removes the registration only if it still names `component`.
    template <class T>
    void Clear(const T* component) {
        auto it = _components.find(std::type_index(typeid(T)));
        if (it != _components.end() && it->second.raw == component) _components.erase(it);
    }
    template <class T>
    Ref<T> Get() const {
        auto it = _components.find(std::type_index(typeid(T)));
        if (it == _components.end() || !it->second.object) return {};
        return Ref<T>(it->second.object, static_cast<T*>(it->second.raw));
    }

    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        std::type_index key(typeid(T));
        NESTLING_ASSERT(_owned.find(key) == _owned.end(), "a scene owns one service of a type");
        auto owned = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        _owned.emplace(key, std::move(owned));
        _ownedOrder.push_back(key);
        return ref;
    }
    template <class T>
    T* Find() const {
        auto it = _owned.find(std::type_index(typeid(T)));
        return it == _owned.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    struct Registered {
        ObjectRef object;
        void* raw = nullptr;
    };
    std::map<std::type_index, Registered> _components;
    std::map<std::type_index, std::shared_ptr<void>> _owned;
    std::vector<std::type_index> _ownedOrder;
};

}  // namespace engine
