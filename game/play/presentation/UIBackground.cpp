/*
 * Builds and runs a full-screen picture layer behind the game, with a spinner whose appearance is
 * delayed. Create assembles the objects, fills the component's refs and leaves the layer hidden
 * until Show. Visibility is the canvas group's alpha, so the root stays active and Update can keep
 * counting while the layer is hidden. ChangeBackground swaps the picture a frame later and records
 * the skin only once the new texture is in place. The picture, spinner, logo and group are checked
 * before use, so a destroyed one is skipped.
 */
#include "game/play/presentation/UIBackground.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/foundation/theme/Theme.h"

namespace Game {

UIBackground* UIBackground::Create(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("UIBackground", parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetPlacement(engine::CanvasPlacement::BehindCameras);
    canvas->SetSortingOrder(-100);
    canvas->SetRaycastsEnabled(false);
    auto* group = root->AddComponent<engine::CanvasGroup>();

    auto* picture = engine::GameObject::CreateWith<engine::RectTransform>("Image", root->GetTransform());
    static_cast<engine::RectTransform*>(picture->GetTransform())->StretchToParent();
    auto* image = picture->AddComponent<engine::RawImage>();
    image->SetRaycastTarget(false);

    auto* spinner = engine::GameObject::CreateWith<engine::RectTransform>("Loading", root->GetTransform());
    auto* spinnerRect = static_cast<engine::RectTransform*>(spinner->GetTransform());
    spinnerRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    spinnerRect->SetSizeDelta({80, 80});
    auto* spinnerImage = spinner->AddComponent<engine::Image>();
    spinnerImage->SetColor({1, 1, 1, 0.8f});
    spinnerImage->SetRaycastTarget(false);
    Theme::MakeIcon(spinnerImage, Theme::Icons::Gear, 80);
    // Starts inactive; Update turns it on once the delay set by ShowLoadingAfterSec has run out.
    spinner->SetActive(false);

    auto* logo = engine::GameObject::CreateWith<engine::RectTransform>("Logo", root->GetTransform());
    logo->SetActive(false);

    auto* background = root->AddComponent<UIBackground>();
    background->_image = engine::Ref<engine::RawImage>(image);
    background->_loadingImage = engine::Ref<engine::RectTransform>(spinnerRect);
    background->_logo = engine::Ref<engine::GameObject>(logo);
    background->_canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    // Hide works through _canvasGroup, so it has to come after the refs are filled; earlier it
    // would do nothing.
    background->Hide();
    return background;
}

void UIBackground::Show() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
}

void UIBackground::Hide() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }
}

bool UIBackground::IsShow() const {
    auto* group = _canvasGroup.Get();
    return group && group->Alpha() >= 1.0f;
}

bool UIBackground::LogoEnabled() const {
    auto* logo = _logo.Get();
    return logo && logo->ActiveSelf();
}

void UIBackground::SetLogoEnabled(bool enabled) {
    if (auto* logo = _logo.Get()) logo->SetActive(enabled);
}

// Only arms the countdown that Update runs. A second call before the spinner appears starts the
// wait afresh, and zero or less cancels it.
void UIBackground::ShowLoadingAfterSec(float sec) { _loadingTimer = sec; }

// Clears the timer as well as the flag, so a wait still running is cancelled and a load that ends
// early never flashes the spinner.
void UIBackground::HideLoading() {
    if (auto* spinner = _loadingImage.Get()) spinner->GetGameObject()->SetActive(false);
    _loadingEnabled = false;
    _loadingTimer = 0.0f;
}

float UIBackground::SpinnerAngle() const {
    auto* spinner = _loadingImage.Get();
    return spinner ? spinner->LocalEulerAngles().z : 0.0f;
}

// With a wait of 0.5 s and frames of 0.2 s the timer goes 0.3, 0.1, -0.1, so the spinner appears
// in the third frame and starts turning in that same frame.
void UIBackground::Update() {
    const float dt = engine::Time::DeltaTime();
    auto* spinner = _loadingImage.Get();
    if (!_loadingEnabled) {
        if (_loadingTimer <= 0.0f) return;
        _loadingTimer -= dt;
        if (_loadingTimer > 0.0f) return;
        if (spinner) spinner->GetGameObject()->SetActive(true);
        _loadingEnabled = true;
    }
    if (spinner) {
        engine::Vector3 angles = spinner->LocalEulerAngles();
        // Scaling by dt keeps a full turn at 2 s whatever the frame rate: a 0.1 s frame turns it
        // by 18 degrees.
        spinner->SetLocalEulerAngles({angles.x, angles.y, angles.z - 180.0f * dt});
    }
}

void UIBackground::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (auto* image = _image.Get()) image->SetTexture(std::move(texture));
}

const std::shared_ptr<engine::Texture2D>& UIBackground::ShownTexture() const {
    // The result is a reference, so the case without an image needs an empty pointer that outlives
    // the call.
    static const std::shared_ptr<engine::Texture2D> none;
    auto* image = _image.Get();
    return image ? image->GetTexture() : none;
}

engine::Task<void> UIBackground::ChangeBackground(SkinKey skinKey) {
    return ChangeCore(engine::Ref<UIBackground>(this), skinKey);
}

// Static and given a ref by value, because the component may be destroyed while the coroutine
// waits, and a plain this would then dangle.
engine::Task<void> UIBackground::ChangeCore(engine::Ref<UIBackground> self, SkinKey skinKey) {
    if (self->_skinKey == skinKey) co_return;
    const std::string path =
        engine::Application::StreamingAssetsPath() + "/background/" + std::string(engine::EnumName(skinKey)) + ".png";
    co_await engine::NextFrame(self->GetCancellationTokenOnDestroy());
    std::shared_ptr<engine::Texture2D> texture;
    // A read or decode that throws ends like a file that gives no bytes: the texture stays null
    // and the one exception below reports it.
    try {
        auto bytes = engine::FileSystem::ReadFile(path);
        if (bytes)
            texture =
                engine::Texture2D::FromBytes({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()},
                                             std::string(engine::EnumName(skinKey)));
    } catch (const std::exception&) {
    }
    if (!texture) throw engine::Exception("Texture " + path + " not found");
    auto* background = self.Get();
    if (!background) co_return;
    // Reached only with a loaded texture, so a failed load leaves both picture and key alone and
    // the same skin can be asked for again.
    if (auto* image = background->_image.Get()) image->SetTexture(texture);
    background->_texture = texture;
    background->_skinKey = skinKey;
}

}  // namespace Game
