#pragma once
// A notice that shows a newly available board template in 3-D: the template's pieces stand as
// thin slabs in one plain material, the fixed pieces at full size and the movable ones a little
// smaller, so the cut reads from the gaps. A camera of its own, away from the play board, draws
// them into the image the dialog shows. No flow of the game opens it yet; the dialog preview
// panel does.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class Camera;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Game {
class UISimpleDialog;

class UIGetNewTemplate : public SceneSingleton<UIGetNewTemplate> {
public:
    // Where the notice's 3-D view stands in the world, and its layer.
    static constexpr float ModelOriginX = -500;
    static constexpr const char* ModelLayer = "UI";
    static constexpr int ImageSize = 400;
    static inline const engine::Vector3 FixedPieceScale{1, 3, 1};
    static inline const engine::Vector3 PieceScale{0.95f, 3, 0.95f};
    // The slabs' height before the pieces' scale.
    static constexpr float SlabThickness = 0.12f;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        // Holds the camera and the template parent; shown while the notice is.
        engine::GameObject* ModelRoot = nullptr;
        engine::Transform* TemplateParent = nullptr;
        engine::Camera* Camera = nullptr;
        std::shared_ptr<engine::Material> TemplateMaterial;
        // "12 pieces" under the picture: the pieces that move.
        engine::Text* Caption = nullptr;
    };
    // The 3-D view starts hidden; a close request takes the shown template away and hides.
    void Setup(const Parts& parts);

    using Self = engine::Ref<UIGetNewTemplate>;
    // Shows the notice and places the template "BoardTemplates/<name>_LINED" under the template
    // parent; completes when it stands. A name with no such template logs
    // "LinedBoardTemplatePrefab <name> not found" and leaves the notice empty. A template shown
    // before is replaced.
    engine::Task<void> Show(std::string boardTemplateName);
    void Hide();

    bool IsShow() const;
    engine::GameObject* ShownTemplate() const { return _boardTemplate.Get(); }
    engine::GameObject* ModelRoot() const { return _3dModelRoot.Get(); }
    engine::Transform* TemplateParent() const { return _templateParent.Get(); }
    const std::shared_ptr<engine::Material>& TemplateMaterial() const { return _templateMaterial; }

private:
    static engine::Task<void> ShowAsync(Self self, std::string boardTemplateName, int opening);
    void DestroyTemplate();
    void Place(engine::GameObject* instance);
    void FitCamera();

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::GameObject> _3dModelRoot;
    engine::Ref<engine::Transform> _templateParent;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Text> _caption;
    std::shared_ptr<engine::Material> _templateMaterial;
    engine::Ref<engine::GameObject> _boardTemplate;
    int _opening = 0;
};

}  // namespace Game
