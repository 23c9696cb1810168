/*
 * Builds puzzle boards for tests, either from a shipped template or from JSON text put together in
 * the test. Both routes end in FromTemplate, which makes the board and then destroys the template
 * object. SquareJson writes one piece, TemplateJson wraps a list of such pieces, and the result is
 * what MakeBoardFromText takes.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/play/board/Board.h"
#include "game/play/board/BoardTemplateLoader.h"
#include "tests/support/EngineFixture.h"

namespace boardtest {

struct BoardOptions {
    std::uint32_t Seed = 1;
    bool Tutorial = false;
    bool Rotation = false;
    bool BeforeAppear = false;
};

class BoardTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        Game::BoardTemplateLoader::RegisterTemplates();
    }

    // A board from a shipped template, made the way the level builder makes one.
    Game::Board* MakeBoard(const std::string& templateName, BoardOptions options = {}) {
        auto* root = engine::Resources::InstantiateTemplate(Game::BoardTemplateLoader::ResourceName(templateName));
        return FromTemplate(root, options);
    }

    // A board from template text, for shapes the shipped boards do not have.
    Game::Board* MakeBoardFromText(const std::string& text, BoardOptions options = {}) {
        auto* root = engine::GameObject::Create("Template");
        // The object stays inactive while its parts are built from the text and turns active only
        // when the template is complete.
        root->SetActive(false);
        Game::BoardTemplateLoader::BuildFromText(*root, "test", text);
        root->SetActive(true);
        return FromTemplate(root, options);
    }

    Game::Board* FromTemplate(engine::GameObject* root, const BoardOptions& options) {
        auto* boardTemplate = root->GetComponent<Game::BoardTemplate>();
        auto* board =
            Game::Board::Create("Board_Lv1", boardTemplate, nullptr, options.Seed, options.Tutorial, false,
                                options.Rotation, std::nullopt, std::nullopt, "Piece", options.BeforeAppear, false);
        // The template object is gone once this returns, so callers must not keep `root` or its
        // components.
        engine::Object::DestroyImmediate(root);
        return board;
    }
};

// A square piece of side `size` at (x, z); type and name as given.
inline std::string SquareJson(const std::string& name, const std::string& type, float x, float z, float size = 2.0f,
                              bool box = false) {
    // Corners are relative to the piece's position: size 2 gives h = 1, so they run from -1 to 1.
    // They are listed in the order (-h,-h), (h,-h), (h,h), (-h,h), and the triangles 0,1,2 and
    // 0,2,3 split the square along the diagonal between corners 0 and 2.
    float h = size / 2;
    auto n = [](float v) { return std::to_string(v); };
    std::string json = "{\"name\":\"" + name + "\",\"type\":\"" + type + "\",\"position\":[" + n(x) + ",0," + n(z) +
                       "],\"outline\":[[[" + n(-h) + "," + n(-h) + "],[" + n(h) + "," + n(-h) + "],[" + n(h) + "," +
                       n(h) + "],[" + n(-h) + "," + n(h) + "]]],\"vertices\":[[" + n(-h) + "," + n(-h) + ",0,0],[" +
                       n(h) + "," + n(-h) + ",1,0],[" + n(h) + "," + n(h) + ",1,1],[" + n(-h) + "," + n(h) +
                       ",0,1]],\"triangles\":[0,1,2,0,2,3]";
    if (box) json += ",\"boxCollider\":{\"center\":[0,0,0],\"size\":[" + n(size) + ",0.1," + n(size) + "]}";
    return json + "}";
}

// `candidates` is pasted in as raw JSON, so it must be a complete array, brackets included.
inline std::string TemplateJson(const std::vector<std::string>& pieces,
                                const std::string& candidates = R"(["R90R180R270","None","None","None","None"])") {
    std::string json = "{\"angleCandidates\":" + candidates + ",\"pieces\":[";
    // The comma goes before each piece but the first, so an empty list still gives valid JSON.
    for (std::size_t i = 0; i < pieces.size(); ++i) json += (i ? "," : "") + pieces[i];
    return json + "]}";
}

}  // namespace boardtest
