#pragma once

#include <memory>

namespace engine {
class LocalAdMediationClient;
class Transform;
}  // namespace engine

namespace Ostrinel::ReviewDialog {
class ReviewDialogWithTapViewController;
}  // namespace Ostrinel::ReviewDialog

namespace Game {

class UIAdPlaceholderView;
class UICaptureLogo;
class UIGemAnimation;
class UIGlitterAnimation;
class UIHeaderGemAnimation;
class UIHeader;
class UIMessageDialog;
class UINativeWaiting;
class UINetworkError;
class UIResult;
class UISettingDialogHandler;
class UISettingMenuHandler;
class UIShortAdLabel;
class UIStarAnimation;
class UITopHeader;

// Our look of the play screens and common dialogs, built in code under a canvas laid out at the
// 540 x 960 reference size. Each builds one screen, binds it and returns its scene singleton;
// the scene assembly calls them once. Fixed captions are English: the text table has no keys
// for them.
class PlayScreenBuilder {
public:
    // Sorting orders of the canvases the builders make: the dialogs over the screens, the
    // message over the dialogs, the claim sprites over them all, the ad over everything.
    static constexpr int ScreenOrder = 10;
    static constexpr int DialogOrder = 20;
    static constexpr int MessageOrder = 30;
    static constexpr int EffectOrder = 40;
    static constexpr int AdOrder = 100;

    static UIHeader* CreateHeader(engine::Transform* canvas);
    // The older home header: a star and a gem counter across the top.
    static UITopHeader* CreateTopHeader(engine::Transform* canvas);
    static UICaptureLogo* CreateCaptureLogo(engine::Transform* canvas);
    static UIGemAnimation* CreateGemAnimation(engine::Transform* canvas);
    static UIStarAnimation* CreateStarAnimation(engine::Transform* canvas);
    static UIGlitterAnimation* CreateGlitterAnimation(engine::Transform* canvas);
    // A header's own gem claim, flying to effectTarget (the header's gem counter).
    static UIHeaderGemAnimation* CreateHeaderGemAnimation(engine::Transform* canvas, engine::Transform* effectTarget);
    static UIResult* CreateResult(engine::Transform* canvas);
    static UIMessageDialog* CreateMessageDialog(engine::Transform* canvas);
    static UINativeWaiting* CreateNativeWaiting(engine::Transform* canvas);
    static UINetworkError* CreateNetworkError(engine::Transform* canvas);
    static UIShortAdLabel* CreateShortAdLabel(engine::Transform* canvas);
    static UISettingDialogHandler* CreateSettingDialog(engine::Transform* canvas);
    // Five stars and "No thanks" on a card over a dimmed screen, then a thanks message.
    static Ostrinel::ReviewDialog::ReviewDialogWithTapViewController* CreateReviewDialog(engine::Transform* canvas);
    // The slide-out menu: a gear in the top-left corner opening a panel from the left edge.
    static UISettingMenuHandler* CreateSettingMenu(engine::Transform* canvas);
    static UIAdPlaceholderView* CreateAdPlaceholder(engine::Transform* canvas,
                                                    std::shared_ptr<engine::LocalAdMediationClient> client);
};

}  // namespace Game
