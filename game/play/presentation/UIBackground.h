#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

// The play scene's background picture of the selected background skin, with a loading spinner
// that shows only when loading takes a while. It never takes taps: the board is pressed through it.
class UIBackground : public SceneSingleton<UIBackground> {
public:
    ENGINE_CLONEABLE(UIBackground)

    // A full-screen canvas drawn behind the cameras, with the picture, spinner and logo, under
    // `parent` (nullptr: the scene root).
    static UIBackground* Create(engine::Transform* parent = nullptr);

    void Show();
    void Hide();
    bool IsShow() const;
    bool LogoEnabled() const;
    void SetLogoEnabled(bool enabled);
    void ShowLoadingAfterSec(float sec);
    void HideLoading();
    bool LoadingEnabled() const { return _loadingEnabled; }
    float SpinnerAngle() const;
    // Shows the texture as it is (not owned; the skin stays as it was).
    void SetTexture(std::shared_ptr<engine::Texture2D> texture);
    // Reads "<streaming assets>/background/<key>.png" unless that skin is already shown. Fails
    // with "Texture <path> not found" and keeps the previous picture.
    engine::Task<void> ChangeBackground(SkinKey skinKey);
    SkinKey CurrentSkinKey() const { return _skinKey; }
    const std::shared_ptr<engine::Texture2D>& ShownTexture() const;

protected:
    void Update() override;

private:
    static engine::Task<void> ChangeCore(engine::Ref<UIBackground> self, SkinKey skinKey);

    engine::Ref<engine::RawImage> _image;
    engine::Ref<engine::RectTransform> _loadingImage;
    engine::Ref<engine::GameObject> _logo;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    SkinKey _skinKey = SkinKey::BgFirst;
    std::shared_ptr<engine::Texture2D> _texture;
    bool _loadingEnabled = false;
    float _loadingTimer = 0.0f;
};

}  // namespace Game
