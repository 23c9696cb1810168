#pragma once

#include "engine/core/Transform.h"
#include "game/custom_puzzle/template_choice/PieceShapeCarouselChoice.h"
#include "game/custom_puzzle/template_choice/UICustomPuzzlePreviewDialog.h"
#include "game/custom_puzzle/template_choice/UICustomPuzzleTemplateDialog.h"
#include "game/custom_puzzle/template_choice/UIGetNewTemplate.h"

namespace Game::TemplateChoiceBuilder {

// The dialogs of the template choice, in the game's theme, hidden, under a dialog canvas.
UICustomPuzzleTemplateDialog* CreateTemplateDialog(engine::Transform* parent);
UICustomPuzzlePreviewDialog* CreatePreviewDialog(engine::Transform* parent);
// The new-template notice with its 3-D view (a camera and the template parent, away from the
// play board); the game scene holds none, the dialog preview panel builds it.
UIGetNewTemplate* CreateNewTemplateNotice(engine::Transform* parent);

// The piece-shape carousel across `parent` at `center` (lower-left origin of the parent), and the
// factory of its items.
struct CarouselParts {
    UIPieceShapeScroll* Scroll = nullptr;
    PieceShapeCarouselChoice::ItemFactory MakeItem;
};
CarouselParts CreateCarousel(engine::Transform* parent, engine::Vector2 center, engine::Vector2 size);

// A card dialog over a scrim, as the game's dialogs are; `dialogOut` gets its dialog.
engine::GameObject* DialogCard(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               UISimpleDialog** dialogOut);

}  // namespace Game::TemplateChoiceBuilder
