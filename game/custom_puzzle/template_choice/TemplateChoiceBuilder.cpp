/*
 * Builds the template choice dialogs and their shared carousel in code. Each dialog function gets
 * a page and card from DialogCard, places widgets on the card by centre and size, and gathers them
 * in a Parts struct. It then adds its own component to the page's object and hands it the Parts.
 * That hand-over comes last, so a new widget has to be stored in Parts before it.
 */
#include "game/custom_puzzle/template_choice/TemplateChoiceBuilder.h"

#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game::TemplateChoiceBuilder {

namespace {

namespace Kit = HomeUiKit;
using engine::Vector2;

std::string Text(const char* key) { return ShellHooks::Localize(key); }

// The bar's place follows from the card's size: on a 500 by 880 card its centre is (250, 840) and
// its size 500 by 80, so it fills the strip from 800 to 880 at the top edge.
engine::GameObject* Title(engine::GameObject* card, const std::string& text, engine::Color band = Theme::Blue) {
    const auto size = Kit::RectOf(card)->SizeDelta();
    auto* bar =
        Kit::Card("Title", card->GetTransform(), {size.x / 2, size.y - 40}, {size.x, 80}, band, Theme::PanelTop);
    Kit::Label(bar, text, Theme::FontSize::Title, Theme::Paper);
    return bar;
}

// One label per difficulty over the carousel; the dialog shows the one of the chosen item.
std::array<engine::GameObject*, 3> DifficultyFrames(engine::Transform* parent, Vector2 center) {
    // The order is a contract: CreateTemplateDialog takes entries 0, 1 and 2 as the Normal, Hard
    // and Expert frames. Each key serves both as the object's name and as the key of its localised
    // label.
    const std::pair<const char*, engine::Color> frames[] = {
        {"DIFFICULTY_NORMAL", Theme::Green}, {"DIFFICULTY_HARD", Theme::Hard}, {"DIFFICULTY_EXPERT", Theme::Expert}};
    std::array<engine::GameObject*, 3> result{};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* frame = Kit::Card(std::string(frames[i].first), parent, center, {180, 40}, frames[i].second, Theme::Pill);
        Kit::Label(frame, Text(frames[i].first), Theme::FontSize::Small, Theme::Paper);
        // The three labels share one centre, so just the first starts active and they do not cover
        // one another.
        frame->SetActive(i == 0);
        result[i] = frame;
    }
    return result;
}

UIPuzzleTemplatePreview* Preview(engine::Transform* parent, Vector2 center, Vector2 size) {
    // The frame is 12 larger than the picture both ways, which leaves a border of 6 on each side.
    // A 300 by 450 preview gets a 312 by 462 frame and sits at (156, 231) inside it.
    auto* frame = Kit::Card("PreviewFrame", parent, center, size + Vector2(12, 12), Theme::Line);
    auto* object = Kit::Rect("Preview", frame->GetTransform(), (size + Vector2(12, 12)) * 0.5f, size);
    auto* image = object->AddComponent<engine::RawImage>();
    image->SetRaycastTarget(false);
    auto* preview = object->AddComponent<UIPuzzleTemplatePreview>();
    preview->Bind(image);
    return preview;
}

}  // namespace

// The caller must pass a valid dialogOut, as it is written unconditionally. The returned card is
// the parent for the widgets, while the dialog component sits on the page around it.
engine::GameObject* DialogCard(const std::string& name, engine::Transform* parent, Vector2 size,
                               UISimpleDialog** dialogOut) {
    auto* page = Kit::Page(name, parent, Theme::Scrim, true);
    *dialogOut = page->GetComponent<UISimpleDialog>();
    // The card's centre is fixed, so size alone decides its edges: 500 by 880 spans 20 to 520
    // across and 40 to 920 up.
    return Kit::ShadowedCard("Card", page->GetTransform(), {270, 480}, size, Theme::Paper);
}

CarouselParts CreateCarousel(engine::Transform* parent, Vector2 center, Vector2 size) {
    auto* view = Kit::Box("PieceShapeScroll", parent, center, size, Theme::Pale);
    // Clips the items that reach past the edge of the view as the list scrolls.
    view->AddComponent<engine::RectMask2D>();
    auto* carousel = view->AddComponent<engine::Carousel>();
    // The content starts without items; the factory below parents each new one to it.
    auto* content = engine::GameObject::CreateWith<engine::RectTransform>("ShapeList", view->GetTransform());
    carousel->SetContent(Kit::RectOf(content));
    auto* scroll = view->AddComponent<UIPieceShapeScroll>();
    scroll->Bind(carousel);
    auto* group = view->AddComponent<engine::ToggleGroup>();
    // The view height less 12: a carousel 130 high gets items 118 high.
    const float itemHeight = size.y - 12;
    CarouselParts parts;
    parts.Scroll = scroll;
    // The factory is kept long after this function returns, so it holds Refs rather than raw
    // pointers. It dereferences the content at once, so call it only while the carousel exists.
    engine::Ref<engine::GameObject> contentRef(content);
    engine::Ref<engine::ToggleGroup> groupRef(group);
    engine::Ref<UIPieceShapeScroll> scrollRef(scroll);
    parts.MakeItem = [contentRef, groupRef, scrollRef, itemHeight]() -> UIPieceShapeToggle* {
        const float w = PieceShapeCarouselChoice::ItemWidth;
        auto* item =
            Kit::Card("PieceShapeToggle", contentRef.Get()->GetTransform(), {0, 0}, {w, itemHeight}, Theme::Paper);
        // Focus has the item's full size and Face is 10 smaller both ways, so a rim of 5 is left
        // around the face. At height 118 they are 104 by 118 and 94 by 108, both centred at (52,
        // 59).
        auto* focus = Kit::Card("Focus", item->GetTransform(), {w / 2, itemHeight / 2}, {w, itemHeight}, Theme::Green);
        // The layers on the item do not catch taps, so these reach the toggle on the item itself.
        focus->GetComponent<engine::Image>()->SetRaycastTarget(false);
        auto* face =
            Kit::Card("Face", item->GetTransform(), {w / 2, itemHeight / 2}, {w - 10, itemHeight - 10}, Theme::Paper);
        face->GetComponent<engine::Image>()->SetRaycastTarget(false);
        auto* toggle = UIMyToggle::AddTo(item);
        // Items made by one factory share one group, so turning one on turns the others off.
        toggle->Toggle()->SetGroup(groupRef.Get());
        // Measured from the item's top, so a taller carousel moves the picture up while the count
        // stays at the bottom. At height 118 the picture spans 46 to 102 and the count 7 to 37.
        auto* shape = Kit::Rect("Shape", item->GetTransform(), {w / 2, itemHeight - 44}, {56, 56});
        auto* image = shape->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        auto* count = Kit::Rect("Count", item->GetTransform(), {w / 2, 22}, {w, 30});
        auto* countText = Kit::Label(count, "", Theme::FontSize::Small, Theme::Ink);
        auto* star = Kit::Icon("Recommended", item->GetTransform(), {w - 16, itemHeight - 16}, 20, Theme::Icons::Star);
        UIPieceShapeToggle::Parts itemParts;
        itemParts.Toggle = toggle;
        itemParts.Image = image;
        itemParts.CountText = countText;
        itemParts.Recommended = star->GetGameObject();
        itemParts.Focus = focus->GetComponent<engine::Image>();
        auto* component = item->AddComponent<UIPieceShapeToggle>();
        // The item leaves here without its tap and selection callbacks;
        // PieceShapeCarouselChoice::Build sets them right after the call.
        component->Bind(itemParts, scrollRef.Get());
        return component;
    };
    return parts;
}

// The rows stack upwards without touching: buttons 27 to 103, carousel 130 to 260, difficulty
// label 265 to 305, preview frame 309 to 771 and title from 800. Changing one height means
// checking its neighbours.
UICustomPuzzleTemplateDialog* CreateTemplateDialog(engine::Transform* parent) {
    UISimpleDialog* dialog = nullptr;
    auto* card = DialogCard("CustomPuzzleTemplateDialog", parent, {500, 880}, &dialog);
    dialog->SetBackKeyPriority(20);
    Title(card, Text("CUSTOM_PUZZLE_TEMPLATE_TITLE"));
    UICustomPuzzleTemplateDialog::Parts parts;
    parts.Dialog = dialog;
    parts.UITemplatePreview = Preview(card->GetTransform(), {250, 540}, {300, 450});
    const auto frames = DifficultyFrames(card->GetTransform(), {250, 285});
    parts.NormalSelectFrame = frames[0];
    parts.HardSelectFrame = frames[1];
    parts.ExpertSelectFrame = frames[2];
    auto carousel = CreateCarousel(card->GetTransform(), {250, 195}, {480, 130});
    parts.PieceShapeScroll = carousel.Scroll;
    // The factory is passed on and not called here, so the carousel stays empty until a Build.
    parts.ShapeToggleTemplate = carousel.MakeItem;
    // The button spans 210 to 470 across and the close button 20 to 190, which leaves a gap of 20.
    parts.CreateButton = Kit::Button("CreateButton", card->GetTransform(), {340, 65}, {260, 76}, Theme::Orange,
                                     Text("CUSTOM_PUZZLE_TEMPLATE_CREATE"));
    auto* close = Kit::Button("CloseButton", card->GetTransform(), {105, 65}, {170, 76}, Theme::Grey,
                              Text("CUSTOM_PUZZLE_CROP_CANCEL"), Theme::FontSize::Body);
    dialog->SetCloseButtons(close->Button(), nullptr);
    auto* component = dialog->GetGameObject()->AddComponent<UICustomPuzzleTemplateDialog>();
    component->Bind(parts);
    return component;
}

UICustomPuzzlePreviewDialog* CreatePreviewDialog(engine::Transform* parent) {
    UISimpleDialog* dialog = nullptr;
    auto* card = DialogCard("CustomPuzzlePreviewDialog", parent, {500, 880}, &dialog);
    dialog->SetBackKeyPriority(20);
    UICustomPuzzlePreviewDialog::Parts parts;
    parts.Dialog = dialog;
    // The three titles lie on the same spot. The dialog's Show leaves active the one that matches
    // its title type, so each has to be stored in its own field.
    parts.TitleCreated = Title(card, Text("CUSTOM_PUZZLE_PREVIEW_CREATED"));
    parts.TitleMyPuzzle = Title(card, Text("CUSTOM_PUZZLE_PREVIEW_MY_PUZZLE"));
    parts.TitleFriendPuzzle = Title(card, Text("CUSTOM_PUZZLE_PREVIEW_FRIEND"), Theme::Green);
    parts.UITemplatePreview = Preview(card->GetTransform(), {250, 500}, {320, 480});
    parts.HamburgerMenuButton = Kit::Button("ReportButton", card->GetTransform(), {430, 760}, {100, 44}, Theme::Pale,
                                            Text("CUSTOM_PUZZLE_PREVIEW_REPORT"), Theme::FontSize::Caption, Theme::Ink);
    auto* note = Kit::Rect("SharingNote", card->GetTransform(), {250, 225}, {460, 40});
    Kit::Label(note, Text("CUSTOM_PUZZLE_PREVIEW_SHARING_NOTE"), Theme::FontSize::Caption, Theme::Muted);
    // Stored because Show switches the note on and off together with the share button.
    parts.SharingNote = note;
    parts.DisclaimerButton = Kit::Button("PolicyButton", card->GetTransform(), {250, 180}, {220, 40}, Theme::Paper,
                                         Text("CUSTOM_PUZZLE_PREVIEW_POLICY"), Theme::FontSize::Caption, Theme::Blue);
    // Share spans 30 to 230 across and Play 270 to 470, both from 60 to 140 up.
    parts.ShareButton = Kit::Button("ShareButton", card->GetTransform(), {130, 100}, {200, 80}, Theme::Blue,
                                    Text("CUSTOM_PUZZLE_PREVIEW_SHARE"));
    parts.PlayButton = Kit::Button("PlayButton", card->GetTransform(), {370, 100}, {200, 80}, Theme::Orange,
                                   Text("CUSTOM_PUZZLE_PREVIEW_PLAY"));
    auto* close =
        Kit::IconButton("CloseButton", card->GetTransform(), {44, 762}, {52, 52}, Theme::Grey, Theme::Icons::Close);
    dialog->SetCloseButtons(close->Button(), nullptr);
    auto* component = dialog->GetGameObject()->AddComponent<UICustomPuzzlePreviewDialog>();
    component->Bind(parts);
    return component;
}

UIGetNewTemplate* CreateNewTemplateNotice(engine::Transform* parent) {
    UISimpleDialog* dialog = nullptr;
    auto* card = DialogCard("GetNewTemplate", parent, {460, 640}, &dialog);
    dialog->SetBackKeyPriority(20);
    Title(card, "New board template", Theme::Gold);
    UIGetNewTemplate::Parts parts;
    parts.Dialog = dialog;
    const float side = UIGetNewTemplate::ImageSize;
    // The frame again leaves 6 on each side of the square view, whose centre is therefore half of
    // side + 12.
    auto* frame = Kit::Card("ModelFrame", card->GetTransform(), {230, 340}, {side + 12, side + 12}, Theme::Line);
    frame->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* view = Kit::Rect("ModelImage", frame->GetTransform(), {(side + 12) / 2, (side + 12) / 2}, {side, side});
    auto* image = view->AddComponent<engine::RawImage>();
    image->SetRaycastTarget(false);
    auto* caption = Kit::Rect("Caption", card->GetTransform(), {230, 112}, {400, 36});
    parts.Caption = Kit::Label(caption, "", Theme::FontSize::Body, Theme::Muted);
    auto* ok = Kit::Button("CloseButton", card->GetTransform(), {230, 56}, {220, 64}, Theme::Blue, "OK",
                           Theme::FontSize::Body);
    dialog->SetCloseButtons(ok->Button(), nullptr);

    // The 3-D view: a slanted perspective camera over the template parent, drawing only them.
    auto* root = engine::GameObject::Create("NewTemplate3DModelRoot");
    // The root has no parent, so it lies outside the dialog's hierarchy, and the component gets it
    // through Parts.
    root->GetTransform()->SetPosition({UIGetNewTemplate::ModelOriginX, 0, 0});
    auto* templateParent = engine::GameObject::Create("TemplateParent", root->GetTransform());
    // The camera is a sibling of the template parent: turning or moving that parent leaves the
    // view still, while moving the root carries both.
    auto* cameraObject = engine::GameObject::Create("NewTemplateCamera", root->GetTransform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetProjection(engine::CameraProjection::Perspective);
    camera->SetFieldOfView(30);
    camera->SetClipPlanes(0.1f, 200);
    camera->SetBackgroundColor(Theme::Pale);
    // A mask with a single bit set: a layer numbered 8 would give 256. Models must be on
    // ModelLayer to be drawn.
    camera->SetCullingMask(1u << engine::LayerMask::NameToLayer(UIGetNewTemplate::ModelLayer));
    // The camera draws into this texture and the image shows the same one, so the model appears
    // inside the card. It is square like the view, so the picture is not stretched.
    auto target = std::make_shared<engine::Texture2D>(UIGetNewTemplate::ImageSize, UIGetNewTemplate::ImageSize);
    camera->SetTargetTexture(target);
    image->SetTexture(target);
    parts.ModelRoot = root;
    parts.TemplateParent = templateParent->GetTransform();
    parts.Camera = camera;
    // Unlit: the face keeps its outlines dark and the walls their shade, tinted alike.
    parts.TemplateMaterial = std::make_shared<engine::Material>(nullptr, Theme::Gold);

    auto* component = dialog->GetGameObject()->AddComponent<UIGetNewTemplate>();
    component->Setup(parts);
    return component;
}

}  // namespace Game::TemplateChoiceBuilder
