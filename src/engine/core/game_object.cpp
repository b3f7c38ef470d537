/*
 * Keeps the object tree and turns changes in it into component callbacks. Creating, parenting and
 * switching objects lead to RefreshActivity, which spreads the new activity down the tree and then
 * wakes and refreshes the components it touched. Destruction also settles its flags before any
 * callback, and puts the objects on the World's list instead of freeing them.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace crystalhold {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& object = World::current().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    object.SetParent(parent);
    return object;
}

GameObject& GameObject::Build(std::string name, const Builder& builder, GameObject* parent) {
    GameObject& root = Create(std::move(name), parent);
    root._underConstruction = true;
    // Create may already have made the root active. This turns it off again, so that the
    // components the builder adds do not wake in Attach.
    root.RefreshActivity();
    try {
        builder(root);
    } catch (...) {
        // The root is still under construction here, so the components added to it never woke and
        // get no OnEnable.
        root.Destroy();
        throw;
    }
    root._underConstruction = false;
    root.RefreshActivity();
    return root;
}

void GameObject::Destroy() {
    std::vector<Component*> affected;
    // The whole subtree is flagged before the first OnDisable runs, so a callback that looks
    // around already sees what is going away.
    MarkDestroyed(affected);
    for (Component* component : affected) component->Refresh();
}

void GameObject::KeepAcrossScenes() {
    _persistent = true;
    // As a root it is no longer reached when a former parent's destruction walks down its
    // children.
    SetParent(nullptr);
}

void GameObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

GameObject& GameObject::AddChild(std::string name, Vec2 localPosition) {
    GameObject& child = Create(std::move(name), this);
    child._transform.SetLocalPosition(localPosition);
    return child;
}

void GameObject::SetParent(GameObject* parent) {
    if (_destroyed) return;
    LeaveParent();
    _parent = parent;
    _transform.Invalidate();
    if (parent != nullptr) parent->_children.push_back(this);
    NotifyAncestryChanged();

    // The parent's own destruction has already walked its children and missed this one, so it has
    // to be repeated here.
    if (parent != nullptr && parent->_destroyed) {
        Destroy();
    } else {
        RefreshActivity();
    }
}

void GameObject::SetSiblingIndex(int index) {
    if (_parent == nullptr) return;
    std::vector<GameObject*>& siblings = _parent->_children;
    // Taken out first, so the index counts places among the others: moving A to 1 in A, B, C gives
    // B, A, C. A negative index means the first place.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

GameObject* GameObject::Find(std::string_view name) const {
    for (GameObject* child : _children) {
        if (child->_destroyed) continue;
        if (child->_name == name) return child;
        // Descends before trying the next sibling, so a match below the first child wins over a
        // second child of that name. Destroyed children are skipped with all below them.
        if (GameObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

void GameObject::NotifyAncestryChanged() {
    for (const auto& component : _components) component->OnAncestryChanged();
    for (GameObject* child : _children) child->NotifyAncestryChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component, std::bitset<Component::StepCount> steps, bool early) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._transform = &_transform;
    added._steps = steps;
    added._early = early;
    // A component added to a destroyed object inherits the flag, and so neither wakes nor goes
    // live.
    added._destroyed = _destroyed;
    // Must precede Refresh, which lets only an awake component go live. On an inactive object both
    // wait for a later RefreshActivity.
    added.WakeIfActive();
    added.Refresh();
}

void GameObject::LeaveParent() {
    if (_parent == nullptr) return;
    // Searched from the back, because pools take out the child that they put in last.
    std::vector<GameObject*>& siblings = _parent->_children;
    // The base of a reverse iterator lies one past its element, hence the - 1: for B in A, B, C it
    // points at C. This relies on a parent always listing its child.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    _parent = nullptr;
}

void GameObject::MarkDestroyed(std::vector<Component*>& affected) {
    // Ends the walk at a subtree destroyed earlier, so that no object enters the World's list
    // twice.
    if (_destroyed) return;
    _destroyed = true;
    _activeInHierarchy = false;
    World::current()._destroyedObjects.push_back(this);
    for (const auto& component : _components) {
        component->_destroyed = true;
        affected.push_back(component.get());
    }
    for (GameObject* child : _children) child->MarkDestroyed(affected);
}

void GameObject::RefreshActivity() {
    // All flags are settled before the first callback, which is then free to change the hierarchy again. The affected
    // components are gathered on one stack that the nested calls of the callbacks share, each above the one that made
    // it: every hit of a burst activates an effect and a number, and each used to allocate a list of its own.
    static std::vector<Component*> affected;
    const std::size_t first = affected.size();
    struct Truncation {
        std::size_t first;
        ~Truncation() { affected.resize(first); }
    } truncation{first};
    SpreadActivity(affected);
    const std::size_t end = affected.size();

    // By place, since a nested call may move the stack.
    for (const bool early : {true, false}) {
        for (std::size_t i = first; i < end; ++i) {
            if (affected[i]->_early == early) affected[i]->WakeIfActive();
        }
        for (std::size_t i = first; i < end; ++i) {
            if (affected[i]->_early == early) affected[i]->Refresh();
        }
    }
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active =
        _activeSelf && !_underConstruction && !_destroyed && (_parent == nullptr || _parent->_activeInHierarchy);
    // Children depend on this flag, so if it stays the same nothing below can change. A child
    // switched off by itself also stops the walk when its parent comes on.
    if (active == _activeInHierarchy) return;
    // Written before the descent, because the children read it through their parent.
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (GameObject* child : _children) child->SpreadActivity(affected);
}

}  // namespace crystalhold
