/*
 * Keeps a local pose and the parent and child links of a scene tree. World values are not cached:
 * each read walks up the parent chain, and each world setter converts its argument into the
 * parent's space and stores it as a local value. The setters end in OnTransformChanged, so derived
 * types hear of pose changes there. A link has two sides, _parent and the parent's _children, and
 * SetParent and DetachFromParent change both together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneManager.h"

namespace engine {

Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Refusing descendants keeps the tree free of cycles; the loops and recursions that follow
    // _parent would never end on one.
    if (parent && (parent == this || parent->IsChildOf(this)))
        throw ArgumentException("A transform can't be parented to itself or a descendant.", "parent");
    GameObject* object = GetGameObject();
    bool wasActive = object->ActiveInHierarchy();
    // The world pose is read while the old parent is still linked, because Position() and
    // Rotation() go through _parent.
    const Vector3 worldPosition = worldPositionStays ? Position() : Vector3{};
    const Quaternion worldRotation = worldPositionStays ? Rotation() : Quaternion::Identity();
    DetachFromParent();
    _parent = parent;
    object->RefreshActiveInHierarchy();
    if (parent) {
        parent->_children.push_back(this);
        // Children live in their parent's scene.
        Scene* target = parent->GetGameObject()->GetScene();
        if (target && target != object->GetScene()) {
            // The subtree is gathered before the first object changes scene, so the walk is over
            // when ownership starts to move. Objects that have no scene are passed over.
            std::vector<GameObject*> subtree;
            object->VisitHierarchy(true, [&](const GameObject& g) {
                subtree.push_back(const_cast<GameObject*>(&g));
                return true;
            });
            for (GameObject* member : subtree)
                if (Scene* from = member->GetScene())
                    if (auto owned = from->Remove(member)) target->Add(std::move(owned));
        }
    }
    // Only position and rotation are restored. The local scale stays as it was, so the world scale
    // can change with the new parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    OnParentChanged();
    if (object->ActiveInHierarchy() != wasActive) object->PropagateActivation(wasActive);
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw IndexOutOfRangeException();
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // The index counts places after this transform is taken out. With children A, B, C, moving A
    // to 2 leaves B, C and then gives B, C, A; an index of 3 is clamped to 2 with the same result.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

// The walk starts at this transform, so it counts as a child of itself. A null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

// Each name is compared with direct children only. "Panel/Title" looks for "Panel" here, then for
// "Title" inside it; if that fails, the next sibling called "Panel" is tried.
Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->GetGameObject()->Name() != head) continue;
        if (slash == std::string::npos) return child;
        if (auto* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    OnTransformChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = rotation;
    OnTransformChanged();
}

Vector3 Transform::LocalEulerAngles() const { return _localRotation.EulerAngles(); }

void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    OnTransformChanged();
}

Vector3 Transform::Position() const { return LocalToWorldMatrix().MultiplyPoint(Vector3{0, 0, 0}); }

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse must stand on the left;
    // quaternion products depend on order.
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate below a rotated
// parent with uneven scale.
Vector3 Transform::LossyScale() const {
    Vector3 scale = _localScale;
    for (const Transform* t = _parent; t; t = t->_parent)
        scale = Vector3{scale.x * t->_localScale.x, scale.y * t->_localScale.y, scale.z * t->_localScale.z};
    return scale;
}

Matrix4x4 Transform::LocalMatrix() const { return Matrix4x4::TRS(_localPosition, _localRotation, _localScale); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
    // The parent's matrix stands on the left, so a point takes the local pose first and then each
    // ancestor's in turn.
    return _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return LocalToWorldMatrix().MultiplyPoint(point); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return WorldToLocalMatrix().MultiplyPoint(point);
}

void Transform::CopyLocalFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    OnTransformChanged();
}

}  // namespace engine
