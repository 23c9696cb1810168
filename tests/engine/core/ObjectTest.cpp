/*
 * The object model is tested through real frames: component callbacks, activity inherited from
 * parents, scenes, destruction, transforms, copying and resource loading. Most tests build
 * objects, step the frame driver and compare what Recorder components wrote into a shared trace,
 * which makes both the order and the absence of a callback visible. Creation, activation and
 * DestroyImmediate take effect within the call, whereas Start, Update and Destroy need a frame
 * step, so the place of each step matters. LayerMask is tested last, without the engine fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using Trace = std::shared_ptr<std::vector<std::string>>;

// Writes one "object.callback" entry per callback into the trace it was given, or just counts its
// updates when it has none. The trace is shared, so entries from several objects interleave in the
// order they ran, and it can still be read after the components are destroyed.
class Recorder : public Component {
public:
    Recorder() = default;
    explicit Recorder(Trace trace) : _trace(std::move(trace)) {}
    ENGINE_CLONEABLE(Recorder)

    int Updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++Updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (_trace) _trace->push_back(GetGameObject()->Name() + "." + what);
    }
    Trace _trace;
};

// A derived type without callbacks of its own, used to check that a search for Recorder also finds
// its subclasses.
class Marker : public Recorder {
public:
    ENGINE_CLONEABLE(Marker)
};

// Loops one frame at a time until cancelled, counting its turns.
Task<void> LoopUntilCancelled(CancellationToken token, std::shared_ptr<int> turns) {
    // There is no way out of the loop but the wait itself: when the token is cancelled, control
    // does not get past the co_await, so the count stops.
    while (true) {
        co_await NextFrame(token);
        ++*turns;
    }
}

class ObjectTest : public enginetest::EngineTest {};

}  // namespace

TEST_F(ObjectTest, CallbacksRunInOrderThroughTheFrameLoop) {
    auto trace = std::make_shared<std::vector<std::string>>();
    auto* a = GameObject::Create("a");
    a->AddComponent<Recorder>(trace);
    // Awake and OnEnable run inside AddComponent because the object is active; Start waits for the
    // first frame.
    EXPECT_EQ(*trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    _frames.Step(1);
    // Switching off and on adds one OnDisable and one OnEnable, but neither Awake nor Start a
    // second time.
    a->SetActive(false);
    a->SetActive(true);
    Object::Destroy(a);
    EXPECT_FALSE(a->IsDestroyed());  // goes at the end of the frame's update phase
    _frames.Step(1);
    EXPECT_EQ(*trace,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                                        "a.OnEnable", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ObjectTest, InactiveObjectsWakeOnFirstActivationAndChildrenFollowTheirParent) {
    auto trace = std::make_shared<std::vector<std::string>>();
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c", parent->GetTransform());
    auto* recorder = child->AddComponent<Recorder>(trace);
    // The child is active by itself, yet nothing was called, not even Awake, because its parent is
    // off.
    EXPECT_TRUE(trace->empty());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    _frames.Step(1);
    EXPECT_EQ(recorder->Updates, 0);
    parent->SetActive(true);
    _frames.Step(1);
    EXPECT_EQ(recorder->Updates, 1);
    EXPECT_EQ((*trace)[0], "c.Awake");
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsEveryChangeOfStateAndParent) {
    auto trace = std::make_shared<std::vector<std::string>>();
    auto* root = GameObject::Create("root");
    auto* middle = GameObject::Create("middle", root->GetTransform());
    auto* leaf = GameObject::Create("leaf", middle->GetTransform());
    leaf->AddComponent<Recorder>(trace);
    auto* other = GameObject::Create("other");
    // Drops the entries from adding the component, so that what follows is caused by switching and
    // moving alone.
    trace->clear();

    root->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    middle->SetActive(false);
    root->SetActive(true);  // middle is still off itself
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(root->ActiveInHierarchy());

    leaf->GetTransform()->SetParent(other->GetTransform());  // out from under the switched-off middle
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    other->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    leaf->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    // Four changes of the leaf's effective state give four entries: root off, moved under other,
    // other off, moved to the top. Switching middle off and root back on changes nothing for the
    // leaf and leaves no entry.
    EXPECT_EQ(*trace, (std::vector<std::string>{"leaf.OnDisable", "leaf.OnEnable", "leaf.OnDisable", "leaf.OnEnable"}));

    // A copy of a switched-off object is off with all of its children, and wakes when switched on.
    leaf->GetTransform()->SetParent(middle->GetTransform());
    auto* copy = GameObject::Instantiate(middle);
    auto* copiedLeaf = copy->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_FALSE(copiedLeaf->ActiveInHierarchy());
    copy->SetActive(true);
    EXPECT_TRUE(copiedLeaf->ActiveInHierarchy());
    copiedLeaf->SetActive(false);
    copy->SetActive(false);
    copy->SetActive(true);  // the leaf stays off by itself
    EXPECT_FALSE(copiedLeaf->ActiveInHierarchy());
}

TEST_F(ObjectTest, ObjectsLeavingFromAnywhereKeepTheOthersInCreationOrder) {
    auto trace = std::make_shared<std::vector<std::string>>();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(GameObject::Create("o" + std::to_string(i)));
        objects.back()->AddComponent<Recorder>(trace);
    }
    // Most of them go, from the front, the middle and the back, enough to compact the scene.
    std::vector<std::string> expected;
    // Multiples of 5 stay, which is 60 objects, and so does the last one, o299, making 61; the
    // other 239 are destroyed.
    for (int i = 0; i < 300; ++i) {
        if (i % 5 == 0 || i == 299)
            expected.push_back("o" + std::to_string(i) + ".Update");
        else
            Object::DestroyImmediate(objects[i]);
    }
    SceneManager::DontDestroyOnLoad(objects[150]);  // moves between scenes after the shuffle
    expected.erase(std::find(expected.begin(), expected.end(), "o150.Update"));
    expected.push_back("o150.Update");  // the kept scene comes after the loaded ones
    auto* late = GameObject::Create("late");
    late->AddComponent<Recorder>(trace);
    // "late" is created in the loaded scene, so it updates after that scene's survivors but before
    // o150, which is last because it now sits in the kept scene. That makes 62 entries.
    expected.insert(expected.end() - 1, "late.Update");

    trace->clear();
    _frames.Step(1);
    std::vector<std::string> updates;
    for (auto& entry : *trace)
        if (entry.ends_with(".Update")) updates.push_back(entry);
    EXPECT_EQ(updates, expected);
    EXPECT_EQ(FindObjectsByType<Recorder>().size(), expected.size());
}

TEST_F(ObjectTest, ADestroyedObjectsHandleAnswersDestroyedAndItsTokenIsCancelled) {
    auto* object = GameObject::Create("doomed");
    auto* child = GameObject::Create("child", object->GetTransform());
    Ref<GameObject> handle(object);
    Ref<Recorder> component(child->AddComponent<Recorder>());
    // The token comes from a component on the child, so the test also covers destruction passed
    // down from the parent.
    auto token = component->GetCancellationTokenOnDestroy();
    auto turns = std::make_shared<int>(0);
    auto loop = LoopUntilCancelled(token, turns);
    // The loop has already run up to its first wait, so two frames give two turns.
    _frames.Step(2);
    EXPECT_EQ(*turns, 2);

    Object::DestroyImmediate(object);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    // No frame is stepped in between: DestroyImmediate cancels the token and ends the waiting loop
    // before it returns.
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(loop.IsCanceled());
    // The suspended loop was ended, not left to resume into a dead owner.
    _frames.Step(3);
    EXPECT_EQ(*turns, 2);
    EXPECT_EQ(FrameScheduler::PendingCount(), 0u);
    loop.MarkObserved();
}

TEST_F(ObjectTest, FindFirstSkipsInactiveObjectsAndFindsTheNewOneAfterAReload) {
    int built = 0;
    SceneManager::RegisterScene("Game", [&](Scene&) {
        ++built;
        // The switched-off object is created first, so a search that ignored activity would return
        // it instead of "shown".
        GameObject::Create("hidden")->AddComponent<Marker>()->GetGameObject()->SetActive(false);
        GameObject::Create("shown")->AddComponent<Marker>();
    });
    SceneManager::LoadScene("Game");
    auto* first = FindFirstObjectByType<Marker>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->Name(), "shown");
    EXPECT_EQ(FindFirstObjectByType<Recorder>(), first);  // derived types match

    Ref<Marker> old(first);
    SceneManager::LoadScene("Game");
    EXPECT_FALSE(old);
    auto* again = FindFirstObjectByType<Marker>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(built, 2);
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), ArgumentException);
}

TEST_F(ObjectTest, ObjectsKeptAcrossLoadsSurviveAndAreStillFound) {
    SceneManager::RegisterScene("Start", [](Scene&) { GameObject::Create("start-only")->AddComponent<Recorder>(); });
    SceneManager::RegisterScene("Game", [](Scene&) {});
    SceneManager::LoadScene("Start");
    auto* audio = GameObject::Create("Audio");
    audio->AddComponent<Marker>();
    SceneManager::DontDestroyOnLoad(audio);
    SceneManager::LoadScene("Game");
    EXPECT_FALSE(audio->IsDestroyed());
    EXPECT_EQ(FindFirstObjectByType<Marker>()->GetGameObject(), audio);
    // The Recorder of "start-only" went with its scene, so the only match left is the Marker on
    // Audio.
    EXPECT_EQ(FindFirstObjectByType<Recorder>()->GetGameObject(), audio);
}

TEST_F(ObjectTest, TransformsKeepOrderedChildrenAndWorldPositions) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->GetTransform());
    auto* b = GameObject::Create("b", root->GetTransform());
    b->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(root->GetTransform()->GetChild(0), b->GetTransform());
    EXPECT_EQ(root->GetTransform()->Find("a"), a->GetTransform());
    // There are two children, at 0 and 1, so 2 is the first index out of range.
    EXPECT_THROW(root->GetTransform()->GetChild(2), IndexOutOfRangeException);
    // Putting the root under its own child would close a loop in the hierarchy.
    EXPECT_THROW(root->GetTransform()->SetParent(a->GetTransform()), ArgumentException);

    root->GetTransform()->SetLocalPosition({1, 2, 0});
    root->GetTransform()->SetLocalScale({2, 2, 1});
    a->GetTransform()->SetLocalPosition({1, 0, 0});
    // The parent's scale applies to the child's position before the parent's own is added: x is 1
    // + 2 * 1 = 3 and y is 2 + 2 * 0 = 2.
    Vector3 world = a->GetTransform()->Position();
    EXPECT_FLOAT_EQ(world.x, 3);
    EXPECT_FLOAT_EQ(world.y, 2);

    a->GetTransform()->SetParent(nullptr);  // keeps its world position
    // With no parent left the local position is the world position, so x has gone from 1 to 3.
    EXPECT_FLOAT_EQ(a->GetTransform()->LocalPosition().x, 3);
}

TEST_F(ObjectTest, InstantiateCopiesTheHierarchyAndTemplatesBuildFreshObjects) {
    auto* original = GameObject::Create("card");
    original->AddComponent<Recorder>();
    GameObject::Create("label", original->GetTransform())->AddComponent<Marker>();
    auto* copy = GameObject::Instantiate(original);
    EXPECT_NE(copy->GetComponent<Recorder>(), original->GetComponent<Recorder>());
    EXPECT_NE(copy->GetTransform()->Find("label")->GetGameObject()->GetComponent<Marker>(), nullptr);

    // The template is a function that fills in a new object, so it runs once per instance and the
    // two dialogs share nothing.
    Resources::RegisterTemplate("Dialog", [](GameObject& g) { g.AddComponent<Marker>(); });
    auto* one = Resources::InstantiateTemplate("Dialog");
    auto* two = Resources::InstantiateTemplate("Dialog");
    EXPECT_NE(one, two);
    EXPECT_TRUE(one->ActiveInHierarchy());
    EXPECT_NE(two->GetComponent<Marker>(), nullptr);
    EXPECT_THROW(Resources::InstantiateTemplate("Missing"), ArgumentException);
}

TEST_F(ObjectTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw InvalidOperationException("boom"); }
    };
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* good = GameObject::Create("good")->AddComponent<Recorder>();
    _frames.Step(2);
    // "bad" threw in both frames, and "good", created after it, still got both of its updates.
    EXPECT_EQ(good->Updates, 2);
    EXPECT_TRUE(_log->Contains(LogLevel::Exception, "boom"));
}

TEST_F(ObjectTest, ResourcesLoadOneFileAsEachTypeThatReadsItAndTellMissingFromWrongType) {
    struct Other : Object {};
    auto folder = std::filesystem::temp_directory_path() / ("res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Texts");
    // The three leading bytes are the UTF-8 byte order mark, which must not show up in the loaded
    // text.
    std::ofstream(folder / "Texts" / "Hello.txt") << "\xEF\xBB\xBFhi";
    Application::SetContentPath(folder.string());
    // Loaders are chosen by requested type as well as by extension, so one .txt file can be read
    // both as text and as Other.
    Resources::RegisterLoader(typeid(Other), {".txt"},
                              [](const std::string&, const std::string&) { return std::make_shared<Other>(); });
    auto text = Resources::Load<TextAsset>("Texts/Hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "hi");
    EXPECT_NE(Resources::Load<Other>("Texts/Hello"), nullptr);  // not shadowed by the cached text
    EXPECT_NE(Resources::Load<TextAsset>("Texts/Hello"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Missing"), nullptr);
    Resources::Add("Generated/One", std::make_shared<Other>());
    EXPECT_EQ(Resources::Load<TextAsset>("Generated/One"), nullptr);  // there, but not text
    std::filesystem::remove_all(folder);
}

TEST(LayerMask, NamesAndMasks) {
    // The names are static state shared with other tests, so they are reset before and after.
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Piece"), -1);
    LayerMask::SetLayerName(8, "Piece");
    EXPECT_EQ(LayerMask::LayerToName(8), "Piece");
    // Piece is bit 8 and UI bit 5, giving 256 + 32 = 288; the unknown name adds nothing.
    EXPECT_EQ(LayerMask::GetMask({"Piece", "UI", "Nowhere"}), (1u << 8) | (1u << 5));
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Layers run from 0 to 31, one per bit of the mask. Asking for the name of a layer beyond that
    // gives "", but naming one throws.
    EXPECT_THROW(LayerMask::SetLayerName(32, "x"), ArgumentOutOfRangeException);
    LayerMask::ResetNames();
}
