/*
 * Owns a scene's objects and drives their behaviours from waking to destruction. Outside loading,
 * a registered behaviour is woken and enabled at once; during loading both wait for FinishLoading.
 * Start comes later, from RunPendingStarts, and only started behaviours get updates. Destroy just
 * marks a subtree and empties its handles, and FlushDestroyed delivers the last callbacks and
 * frees the memory. Passes walk a list sorted by execution order, which new behaviours join only
 * when no pass is running.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

#include "core/tasks/exception_text.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

Scene& Behaviour::GetScene() const { return _object->GetScene(); }
Engine& Behaviour::GetEngine() const { return _object->GetScene().GetEngine(); }
core::LifetimeToken Behaviour::Lifetime() const { return _object->Lifetime(); }
bool Behaviour::IsActiveAndEnabled() const { return _enabled && _object->ActiveInHierarchy(); }

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (enabled)
        _object->GetScene().Activate(*this);
    else
        _object->GetScene().Deactivate(*this);
}

Scene::Scene(Engine& engine) : _engine(engine) {}

Scene::~Scene() {
    _tearingDown = true;
    auto roots = _roots;
    for (auto* r : roots) Destroy(*r);
    // Destroy only marks, so the flush is what delivers OnDisable and OnDestroy, while the scene's
    // members still exist.
    FlushDestroyed();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *obj;
    // This list is the sole owner; parent, child and root links are plain pointers. Growing it
    // moves the unique_ptrs but not the objects, so the returned reference stays valid.
    _objects.push_back(std::move(obj));
    ref._parent = parent;
    if (parent)
        parent->_children.push_back(&ref);
    else
        _roots.push_back(&ref);
    return ref;
}

void Scene::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    auto mark = [&](auto& self, SceneObject* o) -> void {
        // Handles turn empty before the lifetime ends, while the object itself stays in memory
        // until FlushDestroyed. A loop that still holds its pointer can therefore ask IsDestroyed.
        o->_control->object = nullptr;
        o->_lifetime.End();
        _pendingDestroy.push_back(o);
        for (auto* c : o->_children) self(self, c);
    };
    mark(mark, &object);
}

void Scene::DetachRoot(SceneObject* o) { _roots.erase(std::remove(_roots.begin(), _roots.end(), o), _roots.end()); }

SceneObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto* r : _roots) {
        if (r->Name() != head || r->IsDestroyed()) continue;
        if (slash == std::string_view::npos) return r;
        // Root names may repeat, so a failed search moves on to the next match. For
        // "Menu/Panel/Button" each root called "Menu" is asked for "Panel/Button".
        if (auto* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
bool RunsBefore(const Behaviour* x, const Behaviour* y) { return x->ExecutionOrder() < y->ExecutionOrder(); }

template <typename F>
void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        core::ReportException(std::current_exception());
    }
}
}  // namespace

void Scene::Register(Behaviour& b) {
    b._sequence = _nextSequence++;
    // An insert during a pass would shift the indices it walks by, making it repeat or skip
    // behaviours.
    if (_passDepth > 0)
        _arrivals.push_back(&b);
    else
        Insert(b);
    _pendingStart.push_back(&b);
    if (!_loading) {
        Awaken(b);
        Activate(b);
    }
}

void Scene::Insert(Behaviour& b) {
    // upper_bound places a behaviour after its equals, so ties keep the order of insertion: orders
    // 0, 0, 5 with a new 0 put it third.
    _ordered.insert(std::upper_bound(_ordered.begin(), _ordered.end(), &b, RunsBefore), &b);
}

void Scene::Awaken(Behaviour& b) {
    b._awoken = true;
    // Looked up once here, so drawing a frame needs no search through every behaviour.
    if (auto* r = dynamic_cast<const Renderer*>(&b)) {
        auto later = [](const Renderer* x, const Renderer* y) {
            if (x->ExecutionOrder() != y->ExecutionOrder()) return x->ExecutionOrder() < y->ExecutionOrder();
            return x->_sequence < y->_sequence;
        };
        // Renderers submit their items in this order, which decides between items that tie on
        // layer, order and depth.
        _renderers.insert(std::upper_bound(_renderers.begin(), _renderers.end(), r, later), r);
    }
    b.Awake();
}

void Scene::EndPass() {
    // Passes can nest, as when a handler starts another one. At depth 2 the inner end only lowers
    // the count, and arrivals wait for the outermost pass.
    if (--_passDepth > 0) return;
    for (auto* b : std::exchange(_arrivals, {})) Insert(*b);
}

void Scene::Activate(Behaviour& b) {
    if (!b._awoken || b._enabledCalled || !b.IsActiveAndEnabled()) return;
    // Set before the call, so a handler that disables its own behaviour gets the matching
    // OnDisable, and a nested Activate does not deliver OnEnable twice.
    b._enabledCalled = true;
    b.OnEnable();
}

void Scene::Deactivate(Behaviour& b) {
    if (!b._enabledCalled || b.IsActiveAndEnabled()) return;
    b._enabledCalled = false;
    b.OnDisable();
}

void Scene::FinishLoading() {
    if (!_loading) return;
    std::vector<Behaviour*> all;
    for (auto& o : _objects)
        for (auto& c : o->_components) all.push_back(c.get());
    // The walk above goes object by object, while a component may have been added to an older
    // object later. Sorting by sequence restores creation order across the scene.
    std::sort(all.begin(), all.end(), [](Behaviour* a, Behaviour* b) { return a->_sequence < b->_sequence; });
    for (auto* b : all) {
        // An earlier Awake may have destroyed it.
        if (b->_object->IsDestroyed()) continue;
        Awaken(*b);
    }
    // Cleared before the OnEnable calls, so behaviours they add are woken at once, and because
    // RunPendingStarts does nothing while it is set.
    _loading = false;
    for (auto* b : all)
        if (!b->_object->IsDestroyed()) Activate(*b);
    RunPendingStarts();
}

void Scene::RunPendingStarts() {
    if (_loading || _pendingStart.empty()) return;
    std::vector<Behaviour*> ready, waiting;
    for (auto* b : _pendingStart) {
        // Dropped for good, whereas an inactive behaviour stays queued until it is first found
        // active.
        if (b->_object->IsDestroyed()) continue;
        (b->IsActiveAndEnabled() ? ready : waiting).push_back(b);
    }
    // Stored before any Start runs: a Start may register behaviours, which append to this list and
    // would be lost if it were assigned afterwards. They get their Start on the next call.
    _pendingStart = std::move(waiting);
    std::stable_sort(ready.begin(), ready.end(), [](Behaviour* a, Behaviour* b) {
        if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
        return a->_sequence < b->_sequence;
    });
    for (auto* b : ready) {
        // An earlier Start may have destroyed or hidden it.
        if (b->_object->IsDestroyed()) continue;
        if (!b->IsActiveAndEnabled()) {
            _pendingStart.push_back(b);
            continue;
        }
        // Set before the call, so a Start that throws is reported but not repeated, and the
        // behaviour still gets its updates.
        b->_started = true;
        Guarded([b] { b->Start(); });
    }
}

template <typename F>
void Scene::ForEachRunnable(F&& f) {
    // Behaviours added during the pass wait for their Start next frame anyway.
    ++_passDepth;
    for (std::size_t i = 0; i < _ordered.size(); ++i) {
        Behaviour* b = _ordered[i];
        // Checked at each turn, since an earlier handler in the same pass may have destroyed or
        // disabled this one. An exception is reported and the pass goes on with the next
        // behaviour.
        if (b->_started && !b->_object->IsDestroyed() && b->IsActiveAndEnabled()) Guarded([&] { f(*b); });
    }
    EndPass();
}

void Scene::Update() {
    ForEachRunnable([](Behaviour& b) { b.Update(); });
}

void Scene::FixedUpdate() {
    ForEachRunnable([](Behaviour& b) { b.FixedUpdate(); });
}

void Scene::BroadcastFocus(bool hasFocus) {
    ++_passDepth;
    for (std::size_t i = 0; i < _ordered.size(); ++i) {
        Behaviour* b = _ordered[i];
        // Focus reaches disabled and not yet started behaviours too; being awake is enough.
        if (b->_awoken && !b->_object->IsDestroyed()) b->OnApplicationFocus(hasFocus);
    }
    EndPass();
}

void Scene::FlushDestroyed() {
    while (!_pendingDestroy.empty()) {
        // Handlers below may destroy more objects, which append to the pending list. Taking the
        // batch out keeps this walk valid, and the outer loop picks up the additions.
        auto batch = std::exchange(_pendingDestroy, {});
        for (auto* o : batch)
            for (auto& c : o->_components) {
                // Deactivate returns early for a behaviour that is still active and enabled, so
                // the OnDisable that pairs with its OnEnable is delivered here directly.
                if (c->_enabledCalled) {
                    c->_enabledCalled = false;
                    c->OnDisable();
                }
                if (c->_awoken) c->OnDestroy();
            }
        // Every behaviour of a destroyed object goes, this batch's and any destroyed by its
        // OnDestroy handlers alike (those are freed with the next batch).
        auto gone = [](const Behaviour* b) { return b->_object->IsDestroyed(); };
        // These lists hold plain pointers and the test reads through them, so they must be purged
        // before the objects are freed below.
        std::erase_if(_ordered, gone);
        std::erase_if(_arrivals, gone);
        std::erase_if(_pendingStart, gone);
        std::erase_if(_renderers, gone);
        if (_mainCamera && _mainCamera->Object().IsDestroyed()) _mainCamera = nullptr;
        // Unlink from surviving parents, then free. Children of a destroyed parent are in the batch.
        for (auto* o : batch) {
            // A destroyed parent needs no unlinking, as it is going away too; only a surviving
            // parent or the root list would keep a dangling pointer.
            if (o->_parent && !o->_parent->IsDestroyed()) {
                auto& sib = o->_parent->_children;
                sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
            } else if (!o->_parent) {
                DetachRoot(o);
            }
        }
        // Sorted by address for the binary search below. The batch's own order no longer matters,
        // as handlers and unlinking are done.
        std::sort(batch.begin(), batch.end());
        _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                      [&](auto& p) { return std::binary_search(batch.begin(), batch.end(), p.get()); }),
                       _objects.end());
    }
}

void Scene::BuildDrawList(DrawList& out) const {
    // Items already in the list stay and are sorted together with the new ones; clearing it
    // between frames is up to the caller.
    for (const Renderer* r : _renderers)
        if (!r->Object().IsDestroyed() && r->IsActiveAndEnabled()) r->Draw(out);
    out.Sort();
}

}  // namespace engine
