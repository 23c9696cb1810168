/*
 * Offers the same six content checks in two ways: as buttons in a scene that write to the log, and
 * as one headless run that prints a report to a stream. In the scene, Setup stores the folders and
 * wires each button to a handler, which builds a ContentChecker, runs one check and logs the lines
 * it returns. RunCheckerHeadless uses a single checker for the whole run and keeps going when a
 * check fails.
 */
#include "game/devtools/checker/Checker.h"

#include <exception>
#include <functional>
#include <ostream>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/devtools/test_scenes/DevSceneKit.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game::DevTools {

namespace {

// Connects a button to one check; a null button is skipped, so a scene may leave some out. The
// subscription is tied to the button, and the Ref turns a tap into nothing once the checker is
// gone.
void Wire(Checker* checker, UIMyButton* button, void (Checker::*check)()) {
    if (!button) return;
    engine::Ref<Checker> self(checker);
    button->OnTapObservable()
        .Subscribe([self, check](const engine::Unit&) {
            auto* c = self.Get();
            if (!c) return;
            // A missing folder or list ends the check with its error; the scene stays usable.
            try {
                (c->*check)();
            } catch (const std::exception& e) {
                engine::Log::Exception(e);
            }
        })
        .AddTo(button);
}

void LogEach(const std::vector<std::string>& lines, engine::LogLevel level) {
    for (const auto& line : lines) engine::Log::Write(level, line);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

void Checker::Setup(UIMyButton* bundlePictureButton, UIMyButton* pagesPictureButton, UIMyButton* templateButton,
                    UIMyButton* checkEnoughButton, UIMyButton* fbxButton, UIMyButton* duplicateLevelButton,
                    std::optional<CheckerFolders> folders) {
    // Without folders the application's own are looked up at each click, in Make, and not here.
    _folders = std::move(folders);
    Wire(this, bundlePictureButton, &Checker::OnBundlePictureClick);
    Wire(this, pagesPictureButton, &Checker::OnPagesPictureClick);
    Wire(this, templateButton, &Checker::OnTemplateClick);
    Wire(this, checkEnoughButton, &Checker::OnCheckEnoughClick);
    Wire(this, fbxButton, &Checker::OnFbx);
    Wire(this, duplicateLevelButton, &Checker::OnDuplicateLevel);
}

ContentChecker Checker::Make() const {
    return ContentChecker(_folders ? *_folders : CheckerFolders::FromApplication());
}

void Checker::OnBundlePictureClick() { LogEach(Make().BundlePicturesNotUsed(), engine::LogLevel::Info); }

// Unlike the other checks this writes one log entry with all findings on separate lines, and it
// writes an entry even when there are none.
void Checker::OnPagesPictureClick() { engine::Log::Info(Joined(Make().PagesPicturesNotUsed())); }

void Checker::OnTemplateClick() { LogEach(Make().TemplatesNotUsed(), engine::LogLevel::Info); }

// Logged as errors, because these findings are things the shipped levels lack; the other handlers
// log at Info.
void Checker::OnCheckEnoughClick() { LogEach(Make().MissingForBundleLevels(), engine::LogLevel::Error); }

void Checker::OnFbx() { LogEach(Make().TemplatesWithoutModel(), engine::LogLevel::Info); }

void Checker::OnDuplicateLevel() { LogEach(Make().DuplicateLevels(), engine::LogLevel::Info); }

// Returns 1 if at least one check threw, otherwise 0. Findings do not affect it: a check that
// lists 12 lines still counts as a success.
int RunCheckerHeadless(std::ostream& out, const CheckerFolders& folders) {
    const ContentChecker checker(folders);
    struct Check {
        const char* Heading;
        std::function<std::vector<std::string>()> Run;
    };
    const Check checks[] = {
        {"Shipped pictures no main level uses", [&] { return checker.BundlePicturesNotUsed(); }},
        {"Picture server pictures no list uses", [&] { return checker.PagesPicturesNotUsed(); }},
        {"Board templates no list uses", [&] { return checker.TemplatesNotUsed(); }},
        {"Missing for the shipped levels", [&] { return checker.MissingForBundleLevels(); }},
        {"Board templates without a model", [&] { return checker.TemplatesWithoutModel(); }},
        {"Main levels repeating a picture", [&] { return checker.DuplicateLevels(); }},
    };
    int result = 0;
    for (const auto& check : checks) {
        try {
            // The check finishes before anything is printed, so a failing one leaves a single
            // "failed" line and no half-written list.
            const auto findings = check.Run();
            out << check.Heading << ": " << findings.size() << '\n';
            for (const auto& line : findings) out << "  " << line << '\n';
        } catch (const std::exception& e) {
            out << check.Heading << ": failed: " << e.what() << '\n';
            result = 1;
        }
    }
    return result;
}

void BuildCheckerScene(engine::Scene&) {
    auto* canvas = HomeUiKit::ScreenCanvas("CheckerCanvas", 10);
    auto* checker = engine::GameObject::Create("Checker")->AddComponent<Checker>();
    const auto buttons = BuildButtonPanel(canvas, "Content checker",
                                          {{"Bundle pictures", nullptr},
                                           {"Pages pictures", nullptr},
                                           {"Templates", nullptr},
                                           {"Check enough", nullptr},
                                           {"Models", nullptr},
                                           {"Duplicate levels", nullptr}});
    // Buttons are matched by position, so the labels above must stay in the order of Setup's
    // parameters. The panel gets null actions because Setup attaches the taps.
    checker->Setup(buttons[0], buttons[1], buttons[2], buttons[3], buttons[4], buttons[5]);
    PlaceDebugFramerate(canvas);
}

}  // namespace Game::DevTools
