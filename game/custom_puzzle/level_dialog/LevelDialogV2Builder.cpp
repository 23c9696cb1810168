/*
 * Builds the dialog in which a level's difficulty, piece shape and options are chosen, and passes
 * its pieces to UILevelDialogV2 in one Parts value. TemplateChoiceBuilder supplies the card with
 * its UISimpleDialog and the shape carousel; the rest is laid out here in the card's 500 by 720
 * units. Texts that depend on the level start empty, and some controls share one place, leaving it
 * to the bound component to fill and switch them.
 */
#include "game/custom_puzzle/level_dialog/LevelDialogV2Builder.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/custom_puzzle/template_choice/TemplateChoiceBuilder.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game::LevelDialogV2Builder {

namespace {

namespace Kit = HomeUiKit;

// Makes one difficulty tab and hands its star back through star, which must not be null, as it is
// written without a check. A null group is accepted and leaves the tab independent.
UIMyToggle* Tab(const std::string& name, engine::Transform* parent, engine::Vector2 center, engine::Color colour,
                const std::string& text, engine::ToggleGroup* group, engine::GameObject** star) {
    auto* object = Kit::Card(name, parent, center, {140, 56}, colour, Theme::Pill);
    Kit::Label(object, text, Theme::FontSize::Small, Theme::Paper);
    *star = Kit::Icon("Star", object->GetTransform(), {126, 46}, 20, Theme::Icons::Star)->GetGameObject();
    auto* toggle = UIMyToggle::AddTo(object);
    // Membership in the group is what makes choosing one tab clear the others.
    if (group) toggle->Toggle()->SetGroup(group);
    return toggle;
}

// An on/off option. It joins no group, so rotation and greyscale can be set independently of each
// other.
UIMyToggle* Switch(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                   const std::string& text) {
    auto* object = Kit::Card(name, parent, center, {200, 52}, Theme::Pale, Theme::Pill);
    Kit::Label(object, text, Theme::FontSize::Small, Theme::Ink);
    return UIMyToggle::AddTo(object);
}

}  // namespace

UILevelDialogV2* Create(engine::Transform* parent) {
    UISimpleDialog* dialog = nullptr;
    // This call fills dialog, which is used from the next line on.
    auto* card = TemplateChoiceBuilder::DialogCard("LevelDialogV2", parent, {500, 720}, &dialog);
    dialog->SetBackKeyPriority(10);
    auto* cardTransform = card->GetTransform();
    UILevelDialogV2::Parts parts;
    parts.Dialog = dialog;
    // Flush with the card's top: centre 680 plus half of 80 reaches 720, and the width of 500 is
    // the card's own.
    auto* band = Kit::Card("Title", cardTransform, {250, 680}, {500, 80}, Theme::Blue, Theme::PanelTop);
    parts.LevelText = Kit::Label(band, "", Theme::FontSize::Title, Theme::Paper);

    // Made before the tabs, since each one joins it on creation.
    auto* tabs = card->AddComponent<engine::ToggleGroup>();
    // Tab centres lie 155 apart and tabs are 140 wide, which leaves 15 between neighbours and 25
    // at either side of the card.
    parts.NormalTabToggle = Tab("NormalTab", cardTransform, {95, 585}, Theme::Green,
                                ShellHooks::Localize("DIFFICULTY_NORMAL"), tabs, &parts.NormalStar);
    parts.HardTabToggle = Tab("HardTab", cardTransform, {250, 585}, Theme::Hard,
                              ShellHooks::Localize("DIFFICULTY_HARD"), tabs, &parts.HardStar);
    parts.ExpertTabToggle = Tab("ExpertTab", cardTransform, {405, 585}, Theme::Expert,
                                ShellHooks::Localize("DIFFICULTY_EXPERT"), tabs, &parts.ExpertStar);

    auto carousel = TemplateChoiceBuilder::CreateCarousel(cardTransform, {250, 455}, {480, 140});
    parts.PieceShapeScroll = carousel.Scroll;
    // Stored as the maker of items rather than as an item, so the shape entries can be created
    // later.
    parts.ShapeToggleTemplate = carousel.MakeItem;

    parts.RotationToggle =
        Switch("RotationToggle", cardTransform, {135, 330}, ShellHooks::Localize("LEVEL_DIALOG_V2_ROTATION"));
    // A muted copy with the place, size and text of the rotation switch but no toggle, so it
    // cannot be switched. It starts inactive because the two cover each other exactly; show one
    // and hide the other together.
    auto* dummy = Kit::Card("RotationToggleDummy", cardTransform, {135, 330}, {200, 52}, Theme::Line, Theme::Pill);
    Kit::Label(dummy, ShellHooks::Localize("LEVEL_DIALOG_V2_ROTATION"), Theme::FontSize::Small, Theme::Muted);
    dummy->SetActive(false);
    parts.RotationToggleDummyForNoRotation = dummy;
    parts.GrayScaleToggle =
        Switch("GrayScaleToggle", cardTransform, {365, 330}, ShellHooks::Localize("LEVEL_DIALOG_V2_GRAYSCALE"));

    Kit::Icon("RewardGem", cardTransform, {215, 245}, 40, Theme::Icons::Gem);
    auto* reward = Kit::Rect("Reward", cardTransform, {275, 245}, {80, 44});
    // Left alignment keeps the amount starting at the same spot beside the gem however many digits
    // it has.
    parts.RewardText = Kit::Label(reward, "", Theme::FontSize::Body, Theme::Ink, engine::TextAnchor::MiddleLeft);

    const std::string play = ShellHooks::Localize("LEVEL_DIALOG_V2_PLAY");
    // The three play buttons share one rectangle and differ in colour, so just one should be
    // active at a time, matching the chosen difficulty. Moving or resizing one means doing the
    // same to the other two.
    parts.NormalPlayButton = Kit::Button("NormalPlay", cardTransform, {250, 150}, {280, 84}, Theme::Green, play);
    parts.HardPlayButton = Kit::Button("HardPlay", cardTransform, {250, 150}, {280, 84}, Theme::Hard, play);
    parts.ExpertPlayButton = Kit::Button("ExpertPlay", cardTransform, {250, 150}, {280, 84}, Theme::Expert, play);
    // Uses the cropper's Cancel text, so a change to that string shows here as well.
    auto* close = Kit::Button("CloseButton", cardTransform, {250, 55}, {200, 60}, Theme::Pale,
                              ShellHooks::Localize("CUSTOM_PUZZLE_CROP_CANCEL"), Theme::FontSize::Body, Theme::Ink);
    // The dialog handles closing itself, which is why this button is not part of Parts; no second
    // close button is given.
    dialog->SetCloseButtons(close->Button(), nullptr);
    // Added to the dialog's object, not to the card that holds the controls, and bound once every
    // part above has been set.
    auto* component = dialog->GetGameObject()->AddComponent<UILevelDialogV2>();
    component->Bind(parts);
    return component;
}

}  // namespace Game::LevelDialogV2Builder
