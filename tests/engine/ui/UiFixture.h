#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace uitest {

// A 540x960 screen, a scripted pointer, and helpers that place rects in screen pixels under a
// canvas that fills the screen at scale 1.
class UiTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        _input = engine::ScriptedInputSource::Attach();
    }

public:
    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        canvas->UpdateRootRect();
        return canvas;
    }

    static engine::RectTransform* Rt(engine::Component* c) {
        return dynamic_cast<engine::RectTransform*>(c->GetTransform());
    }

    // A rect whose lower-left corner is at (x, y) of its parent's lower-left corner.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Rect area) {
        auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(area.Size());
        rect->SetAnchoredPosition(area.Position());
        return rect;
    }

    static engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Rect area,
                                    engine::Color colour = engine::Color::White()) {
        auto* image = MakeRect(name, parent, area)->GetGameObject()->AddComponent<engine::Image>();
        image->SetColor(colour);
        return image;
    }

    // Down in the next frame, up in the one after.
    void Tap(engine::Vector2 at) {
        _input->Tap(at);
        _frames.Step(2);
    }

    std::shared_ptr<engine::ScriptedInputSource> _input;
};

}  // namespace uitest
