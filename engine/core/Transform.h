#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale relative to a parent, and the ordered list of children.
class Transform : public Component {
public:
    Transform() = default;
    // A copy keeps the local pose only; it belongs to no hierarchy until added to an object.
    Transform(const Transform& other);
    ENGINE_CLONEABLE(Transform)

    Transform* Parent() const { return _parent; }
    // Throws ArgumentException when `parent` is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();

    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws IndexOutOfRangeException past the children.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A descendant by name, or a path of names such as "Panel/Title".
    Transform* Find(const std::string& path) const;

    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 LossyScale() const;

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;

    void CopyLocalFrom(const Transform& other);

protected:
    // For derived transforms that keep layout state.
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    void DetachFromParent();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;  // owned through their game objects
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale{1, 1, 1};
};

}  // namespace engine

template <class T>
T* engine::GameObject::GetComponentInParent() const {
    for (const Transform* t = _transform; t; t = t->Parent())
        if (auto* found = t->GetGameObject()->template GetComponent<T>()) return found;
    return nullptr;
}
