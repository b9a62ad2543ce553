/*
 * Creates, copies, activates and searches the objects that make up a scene tree. An object owns
 * its components, while parent and child links run between transforms. Whether an object is active
 * in the hierarchy is cached and pushed down the tree on a change; SetActive then compares the
 * state before and after to decide whether the engine must run hooks. Searches walk the roots of
 * the loaded scenes in order and pass over inactive subtrees.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    if (Engine* e = Engine::TryCurrent()) ++e->liveObjects_;
}

// Components and transform are left empty here, so the copy is not usable until they are filled
// in.
GameObject::GameObject(const GameObject& source, Scene* scene)
    : Object(source),
      name_(source.name_),
      tag_(source.tag_),
      layer_(source.layer_),
      activeSelf_(source.activeSelf_),
      activeInHierarchy_(source.activeInHierarchy_),
      scene_(scene) {
    if (Engine* e = Engine::TryCurrent()) ++e->liveObjects_;
}

// Components go in reverse order of their place in the list, so the transform in slot 0 is
// destroyed last.
GameObject::~GameObject() {
    // Children are deleted first by the engine; the transform leaves its parent here.
    if (transform_ && transform_->parent_) std::erase(transform_->parent_->children_, transform_);
    while (!components_.empty()) components_.pop_back();
    if (Engine* e = Engine::TryCurrent()) --e->liveObjects_;
}

// The transform is put in by hand, as the first component, because AddComponent with a Transform
// kind replaces an existing one and relies on slot 0.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::Current();
    Scene* scene = e.CreationScene(parent);
    auto* go = new GameObject(std::move(name), scene);
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    t->cloner_ = &GameObject::CloneAs<Transform>;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        // Under an inactive parent the new object starts inactive in the hierarchy although its
        // own flag is on.
        go->activeInHierarchy_ = parent->gameObject_->activeInHierarchy_;
    } else {
        e.AddRoot(scene, go);
    }
    return go;
}

void GameObject::RefreshActiveInHierarchy(bool all) {
    const Transform* p = transform_->parent_;
    bool value = activeSelf_ && (!p || p->gameObject_->activeInHierarchy_);
    // Descendants depend on this object only through the cached value, so if it did not change the
    // walk can stop here.
    if (value == activeInHierarchy_ && !all) return;
    activeInHierarchy_ = value;
    for (Transform* c : transform_->children_) c->gameObject_->RefreshActiveInHierarchy(all);
}

bool GameObject::HooksLive() const {
    return scene_ && !scene_->building && activeInHierarchy();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // only the flag changes and no hooks run.
    bool before = HooksLive();
    activeSelf_ = value;
    RefreshActiveInHierarchy(false);
    bool after = HooksLive();
    Engine& e = Engine::Current();
    if (!before && after) {
        e.ActivateTree(*this);
    } else if (before && !after) {
        e.DeactivateTree(*this);
        e.StopRoutinesOfInactive();
    }
}

// The hooks come last, so a component that looks through its object while waking already finds
// itself in the list.
void GameObject::Attach(std::unique_ptr<Component> c, Component::Cloner cloner) {
    c->gameObject_ = this;
    c->cloner_ = cloner;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    ++componentsVersion_;
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && HooksLive())
        Engine::Current().AwakeAndEnable(*b);
}

// The old transform must live until TakeOver has read it; the assignment to slot 0 destroys it.
// Pointers to it taken earlier are then invalid and must be fetched again.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> t, Component::Cloner cloner) {
    Transform* old = transform_;
    t->TakeOver(*old);
    t->gameObject_ = this;
    t->cloner_ = cloner;
    transform_ = t.get();
    components_[0] = std::move(t);
    ++componentsVersion_;
    transform_->OnHierarchyChanged();
}

namespace {

GameObject* FindByName(GameObject& go, std::string_view name) {
    if (!go.activeInHierarchy()) return nullptr;
    if (go.name() == name) return &go;
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* f = FindByName(t.GetChild(i)->gameObject(), name)) return f;
    return nullptr;
}

void CollectTagged(GameObject& go, const std::string& tag, std::vector<GameObject*>& out) {
    if (!go.activeInHierarchy()) return;
    if (go.CompareTag(tag)) out.push_back(&go);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectTagged(t.GetChild(i)->gameObject(), tag, out);
}

}  // namespace

// A bare name is searched at every depth, but a slash anywhere ties the search to the roots:
// "Board/Deck/Top" looks for a root "Board" and then "Deck/Top" below it. If roots share a name,
// they are tried in turn until one yields an active match.
GameObject* GameObject::Find(std::string_view path) {
    Engine& e = Engine::Current();
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    auto slash = path.find('/');
    if (slash == std::string_view::npos && !rooted) {
        for (Scene* s : e.loadedScenes())
            for (GameObject* r : s->roots)
                if (auto* f = FindByName(*r, path)) return f;
        return nullptr;
    }
    std::string_view head = path.substr(0, slash);
    // Without the npos test, slash + 1 would wrap to 0 and rest would be the whole path.
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (Scene* s : e.loadedScenes()) {
        for (GameObject* r : s->roots) {
            if (r->name() != head || !r->activeInHierarchy()) continue;
            if (rest.empty()) return r;
            if (Transform* t = r->transform().Find(rest))
                if (t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
    }
    return nullptr;
}

// Gathers every match before taking the first, so it costs a full walk.
GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Scene* s : Engine::Current().loadedScenes())
        for (GameObject* r : s->roots) CollectTagged(*r, tag, out);
    return out;
}

}  // namespace platform
