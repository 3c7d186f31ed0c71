/*
 * Follows objects through their life in a scene: loading, waking, updating, copying, moving
 * between parents and being destroyed. Behaviours defined here append what they hear to one shared
 * list, and the tests compare that list, in order, with what the engine should have called.
 * Prefabs and scenes are written as files first and then loaded, so references, templates and
 * error messages are tested along with the objects. Tests that look at call order first empty the
 * list of whatever their own setup caused.
 */
#include "engine/scene/scene.h"

#include "base/reflection/type_registry.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/frame.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace brannock::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Filled by the behaviours below in the order in which they are called, and emptied by
// `SceneTest::Heard`.
std::vector<std::string> g_heard;

struct Link {
    Ref<SceneObject> to;
};

// Records its callbacks as `Name.what`. `Update` and `OnDestroy` note themselves before they run
// the test's action, so the record stands even if the action throws or destroys the object.
struct Probe : Behaviour {
    void Note(const char* what) { g_heard.push_back(Name() + "." + what); }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        onUpdate.CallIfSet();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDestroy() override {
        Note("OnDestroy");
        onDestroy.CallIfSet();
    }
    int UpdateOrder() const override { return order; }

    Routine Inner() { co_await NextFrame(); }
    // Waits first through a nested routine, which takes a frame, and then for a second, so the
    // three notes mark the start, the return from the inner routine and the end of a timed wait.
    Routine Count() {
        Note("first");
        co_await Inner();
        Note("second");
        co_await WaitForSeconds(1);
        Note("third");
    }

    int order = 0;
    Ref<Probe> peer;
    std::vector<Link> links;
    Action onUpdate, onDestroy;
};

// Leaves its steps to `Behaviour`; the class below it does not.
struct Quiet : Behaviour {};
struct Loud : Quiet {
    void LateUpdate() override { g_heard.push_back(Name() + ".LateUpdate"); }
};

class SceneTest : public EngineTest {
protected:
    // Registers the test's types under the names that scene and prefab files use. `onUpdate` and
    // `onDestroy` are not registered as fields, so tests set them in code.
    SceneTest() {
        TypeRegistry& types = TypeRegistry::Instance();
        types.NativeClass<Link>("Link").Field("to", &Link::to);
        types.NativeClass<Quiet, Behaviour>("Quiet");
        types.NativeClass<Loud, Quiet>("Loud");
        types.NativeClass<Probe, Behaviour>("Probe")
            .Field("order", &Probe::order)
            .Field("peer", &Probe::peer)
            .Field("links", &Probe::links);
    }

    static Ref<Probe> AddProbe(const std::string& name, const Ref<Transform>& parent = nullptr) {
        return SceneObject::Create(name, parent)->AddComponent<Probe>();
    }
    // Leaves the list empty as it hands it over. Calling it and ignoring the result drops the
    // `Awake` notes that setting up has caused.
    static std::vector<std::string> Heard() { return std::exchange(g_heard, {}); }
};

// `Awake` follows the order of the file, A then B, while `Start`, `Update` and the quit follow
// `UpdateOrder`, where B's -1 comes before A's 0. Destruction goes back to the order of the file
// and finishes A before it touches B. The inactive object hears nothing at all. A's `peer` names
// an object that comes later in the file, so references can only be resolved once the objects
// exist.
TEST_F(SceneTest, AllWakeBeforeAnyStartsAndAllHearTheQuitBeforeAnyIsDestroyed) {
    m_resources.Write("Assets/a.scene", R"({"objects": [
        {"name": "A", "components": {"Probe": {"peer": "/B"}}},
        {"name": "B", "components": {"Probe": {"order": -1}}},
        {"name": "Off", "active": false, "components": {"Probe": {}}}]})");
    Scenes::Load("Assets/a.scene");
    Frames();
    EXPECT_EQ(Scenes::Find("A")->GetComponent<Probe>()->peer->Name(), "B");
    EXPECT_THAT(Heard(), ElementsAre("A.Awake", "B.Awake", "B.Start", "A.Start", "B.Update", "A.Update"));

    Application::Shutdown();
    EXPECT_THAT(Heard(), ElementsAre("B.Quit", "A.Quit", "A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"));
}

TEST_F(SceneTest, AStepThatOneClassLeavesOutIsStillTakenByTheClassesBelowIt) {
    // A frame passes with only a `Quiet` in the scene, so whatever the engine notes about that
    // class skipping `LateUpdate` is settled before `Loud`, which derives from it and does take
    // the step, appears.
    SceneObject::Create("First")->AddComponent<Quiet>();
    Frames();
    SceneObject::Create("Second")->AddComponent<Quiet>();
    SceneObject::Create("Third")->AddComponent<Loud>();
    Frames(2);
    EXPECT_THAT(Heard(), ElementsAre("Third.LateUpdate", "Third.LateUpdate"));
}

TEST_F(SceneTest, AFailingUpdateDoesNotStopTheFrameAndDestructionWaitsForItsEnd) {
    const Ref<Probe> a = AddProbe("A"), b = AddProbe("B");
    a->onUpdate = [&] {
        // B is marked for destruction before its turn in this frame, yet it still gets its
        // `Update`; `OnDisable` and `OnDestroy` come after the updates. The error is logged once
        // and does not keep B from running.
        Destroy(b->GetSceneObject());
        throw Error("broken");
    };
    Heard();
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "B.OnDisable", "B.OnDestroy"));
    EXPECT_FALSE(b);
    EXPECT_EQ(m_log.Count("broken"), 1);
}

TEST_F(SceneTest, AnOnDestroyMayTakeItsAncestorDown) {
    const Ref<Probe> parent = AddProbe("Parent"), child = AddProbe("Child", parent->GetTransform());
    // The parent's destruction reaches the child again while the child is still in its own
    // `OnDestroy`, so destroying must cope with an object that is already going.
    child->onDestroy = [&] { DestroyImmediate(parent->GetSceneObject()); };
    DestroyImmediate(child->GetSceneObject());
    EXPECT_FALSE(parent || child);
    EXPECT_TRUE(Scenes::AllRoots().empty());
}

TEST_F(SceneTest, ACloneRefersIntoItselfAndSharesWhatLiesOutside) {
    m_resources.Write("Assets/Part.prefab", R"({"components": {"Probe": {"order": 4}}})");
    // `Inner` takes its order of 4 from its template and overrides only `peer`, where `..` means
    // the parent. `links` has one target inside the prefab and one outside it.
    m_resources.Write("Assets/Whole.prefab", R"({
        "components": {"Probe": {"peer": "Inner", "links": [{"to": "Inner"}, {"to": "Assets/Part.prefab"}]}},
        "children": [{"name": "Inner", "template": "Assets/Part.prefab", "components": {"Probe": {"peer": ".."}}}]})");
    const Ref<SceneObject> original = Assets::Load("Assets/Whole.prefab").As<SceneObject>();
    EXPECT_THAT(Heard(), ElementsAre());

    const Ref<Probe> copy = Instantiate(*original)->GetComponent<Probe>();
    // Only the copy wakes, parent before child; the loaded prefab is a template and heard nothing
    // above. The root gets `(Clone)` added to its name, and the child keeps its own.
    EXPECT_THAT(Heard(), ElementsAre("Whole(Clone).Awake", "Inner.Awake"));
    EXPECT_EQ(copy->peer->order, 4);
    // References within the prefab now lead to the copy's own objects, while the link to another
    // prefab still leads to the loaded one.
    EXPECT_TRUE(copy->peer->peer == copy);
    EXPECT_TRUE(copy->links[0].to == &copy->peer->GetSceneObject());
    EXPECT_TRUE(copy->links[1].to == Assets::Load("Assets/Part.prefab"));
}

// The list starts in the object and moves out when a third component comes; the transform stays first throughout.
TEST_F(SceneTest, AnObjectsComponentsKeepTheirOrderAsTheyComeAndGo) {
    const Ref<SceneObject> object = SceneObject::Create("Shelf");
    const auto names = [&] {
        std::vector<std::string> names;
        for (const Ref<Component>& component : object->Components()) names.push_back(component->GetType().name);
        return names;
    };
    const Ref<Probe> first = object->AddComponent<Probe>();
    DestroyImmediate(first);
    EXPECT_THAT(names(), ElementsAre("Transform"));
    const Ref<Probe> probe = object->AddComponent<Probe>();
    const Ref<Quiet> quiet = object->AddComponent<Quiet>();
    object->AddComponent<Loud>();
    EXPECT_THAT(names(), ElementsAre("Transform", "Probe", "Quiet", "Loud"));
    DestroyImmediate(quiet);
    // The rect takes the place of the plain transform at the front of the list, and `GetTransform`
    // must return it from then on.
    RectTransform& rect = object->EnsureRectTransform();
    EXPECT_THAT(names(), ElementsAre("RectTransform", "Probe", "Loud"));
    EXPECT_EQ(&object->GetTransform(), &rect);
    EXPECT_TRUE(object->GetComponent<Behaviour>() == probe);

    DestroyImmediate(object);
    // A `Ref` to a destroyed object reads as false, but `Get` still reaches the object while the
    // `Ref` holds it. Its components are gone, so asking for the transform throws.
    EXPECT_TRUE(object.Get()->Components().empty());
    EXPECT_FALSE(probe);
    EXPECT_THROW(object.Get()->GetTransform(), Error);
}

// Few objects have a tag, a third component or a scene, and they keep those apart from themselves, made when the first
// comes: each stays, whichever came first, through a copy and until it is given up.
TEST_F(SceneTest, AnObjectKeepsItsTagItsLongerListAndItsSceneInAnyOrderOfComing) {
    // `gained` holds a letter for each thing the object has by now: `t` for the tag, `c` for the
    // three added components and `s` for a place among the scene's roots. What is not in it must
    // still be at its default, so `ts` means a tagged root with nothing but its transform.
    const auto check = [](SceneObject& object, std::string_view gained) {
        const auto has = [&](char gain) { return gained.find(gain) != std::string_view::npos; };
        std::vector<std::string> names;
        for (const Ref<Component>& component : object.Components()) names.push_back(component->GetType().name);
        const std::vector<Ref<SceneObject>> roots = Scenes::Active().Roots();
        EXPECT_EQ(object.Tag(), has('t') ? "Furniture" : "Untagged");
        const std::vector<std::string> listed{"Transform", "Probe", "Quiet", "Loud"};
        EXPECT_EQ(names, has('c') ? listed : std::vector(listed.begin(), listed.begin() + 1));
        EXPECT_EQ(std::ranges::count(roots, Ref<SceneObject>(object)), has('s') ? 1 : 0);
        EXPECT_EQ(object.GetScene().Get(), &Scenes::Active());
    };
    for (const std::string_view order : {"tcs", "tsc", "cts", "cst", "stc", "sct"}) {
        SCOPED_TRACE(order);
        const Ref<SceneObject> holder = SceneObject::Create("Holder");
        // Starts under a holder so that it is not a root; moving it out is what gives it the `s`.
        const Ref<SceneObject> object = SceneObject::Create("Shelf", holder->GetTransform());
        for (size_t gained = 1; gained <= order.size(); ++gained) {
            switch (order[gained - 1]) {
                case 't': object->SetTag("Furniture"); break;
                case 's': object->GetTransform().SetParent(nullptr); break;
                default:
                    object->AddComponent<Probe>();
                    object->AddComponent<Quiet>();
                    object->AddComponent<Loud>();
            }
            check(*object, order.substr(0, gained));
        }
        const Ref<SceneObject> copy = Instantiate(*object);
        // The copy has all three whatever the order was, since `Instantiate` puts it among the
        // roots.
        check(*copy, "tcs");
        copy->SetTag("Ornament");
        // Both had this tag a moment ago, so the search must no longer find the copy.
        EXPECT_TRUE(Scenes::FindWithTag("Furniture") == object);

        // Gives up the place among the roots and the tag, which leaves just the components.
        object->GetTransform().SetParent(holder->GetTransform());
        object->SetTag("Untagged");
        check(*object, "c");
        EXPECT_EQ(copy->Tag(), "Ornament");
        DestroyImmediate(holder);
        EXPECT_EQ(object.Get()->Tag(), "Untagged");
        DestroyImmediate(copy);
        EXPECT_EQ(copy.Get()->Tag(), "Ornament");
        EXPECT_TRUE(copy.Get()->Components().empty());
    }
}

// A copy holds its template's name, tag and renderer settings until one of the two changes them.
TEST_F(SceneTest, AWriteToWhatACopySharesWithItsTemplateReachesOnlyTheOneWritten) {
    // The renderer sits on a child because the root of a copy is renamed with `(Clone)` and so
    // would not show a shared name.
    m_resources.Write("Assets/Seat.prefab", R"({"children": [
        {"name": "Skin", "tag": "Furniture", "components": {"SpriteRenderer": {}}}]})");
    const auto renderer = [](SceneObject& skin) { return skin.GetComponent<SpriteRenderer>(); };
    const auto material = [&](SceneObject& skin) {
        return fmt::format("{}", fmt::ptr(renderer(skin)->SharedMaterial().Get()));
    };
    const struct {
        const char* what;
        std::function<void(SceneObject&)> write;
        std::function<std::string(SceneObject&)> read;
    } cases[] = {
        {"name", [](SceneObject& skin) { skin.SetName(skin.Name() + "+"); },
         [](SceneObject& skin) { return skin.Name(); }},
        {"tag", [](SceneObject& skin) { skin.SetTag(skin.Tag() + "+"); }, [](SceneObject& skin) { return skin.Tag(); }},
        {"material",
         [&](SceneObject& skin) { renderer(skin)->SetSharedMaterial(MakeRef<Material>(Shader::Find("Sprite"))); },
         material},
        {"own materials", [&](SceneObject& skin) { renderer(skin)->OwnMaterials(); }, material},
        {"light map",
         [&](SceneObject& skin) {
             renderer(skin)->SetLightMap(renderer(skin)->LightMapIndex() + 1, {1, 1, 0, 0});
         },
         [&](SceneObject& skin) { return std::to_string(renderer(skin)->LightMapIndex()); }},
        {"property block",
         [&](SceneObject& skin) {
             MaterialPropertyBlock block;
             block.SetFloat("_Glow", renderer(skin)->PropertyBlock().GetFloat("_Glow") + 1);
             renderer(skin)->SetPropertyBlock(block);
         },
         [&](SceneObject& skin) { return fmt::format("{}", renderer(skin)->PropertyBlock().GetFloat("_Glow")); }},
        // Once the template has a scale of its own, the copy starts from it.
        {"scale", [](SceneObject& skin) { skin.GetTransform().SetLocalScale(skin.GetTransform().LocalScale() + 1.0f); },
         [](SceneObject& skin) { return fmt::format("{}", skin.GetTransform().LocalScale().x); }},
    };
    const Ref<SceneObject> seat = Assets::Load("Assets/Seat.prefab").As<SceneObject>();
    // The prefab stays loaded throughout, so a write to the template lasts into the next round.
    // The name goes from `Skin` to `Skin+` in the first round; the second round's copy starts as
    // `Skin+` and becomes `Skin++`, while the template must stay at `Skin+`.
    for (const auto& [what, write, read] : cases) {
        for (const bool isCopyWritten : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, written through the {}", what, isCopyWritten ? "copy" : "template"));
            SceneObject& original = seat->GetTransform().GetChild(0).GetSceneObject();
            SceneObject& copy = Instantiate(*seat)->GetTransform().GetChild(0).GetSceneObject();
            SceneObject& written = isCopyWritten ? copy : original;
            SceneObject& other = isCopyWritten ? original : copy;
            // Each object is compared with its own earlier value, not with the other's, because
            // light map and property block are not copied and the two may differ from the start.
            const std::string was = read(written), otherWas = read(other);
            write(written);
            EXPECT_NE(read(written), was);
            EXPECT_EQ(read(other), otherWas);
        }
    }
}

TEST_F(SceneTest, ALoadedTemplateIsServedFromMemoryAfterItsFileHasGone) {
    m_resources.Write("Assets/Part.prefab", R"({"components": {"Probe": {"order": 4}}})");
    EXPECT_FALSE(Assets::IsLoaded("Assets/Part.prefab"));
    const Ref<EngineObject> part = Assets::Load("Assets/Part.prefab");
    // With the file gone, `Load` can only answer from memory and must return the same object,
    // while `Locate` looks for the file and finds nothing.
    std::filesystem::remove(m_resources / "Assets/Part.prefab");
    EXPECT_TRUE(Assets::IsLoaded("Assets/Part.prefab"));
    EXPECT_TRUE(Assets::Load("Assets/Part.prefab") == part);
    EXPECT_FALSE(Assets::Locate("Assets/Part.prefab"));
}

TEST_F(SceneTest, ABadFileNamesItselfAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "Malformed JSON"},
        {R"({"components": {"Prob": {}}})", "'Prob'"},
        {R"({"components": {"Probe": {"order": "x"}}})", "Probe: order"},
        {R"({"components": {"Probe": {"peer": "Nobody"}}})", "peer: There is no Probe at 'Nobody'"},
        {R"({"components": {"Transform": {"position": [1]}}})", "position"},
        {R"({"children": [{"name": "Kid", "actve": true}]})", "Kid: actve"},
        {R"({"components": {"Probe": {"peer": "Assets/Plain.prefab"}}})", "peer: There is no Probe at"}};
    m_resources.Write("Assets/Plain.prefab", "{}");
    for (const auto& [text, expected] : cases) {
        // The same path is written anew for each case, so a failed load must leave nothing behind
        // that the next one would be served from.
        m_resources.Write("Assets/Bad.prefab", text);
        EXPECT_THAT(MessageOf([] { Assets::Load("Assets/Bad.prefab"); }),
                    testing::AllOf(testing::StartsWith("Assets/Bad.prefab"), HasSubstr(expected)));
    }
}

// Only the file itself is essential to it: what it refers to may be missing or damaged.
TEST_F(SceneTest, AResourceThatCannotBeLoadedIsNamedAndLeftOut) {
    const struct {
        std::optional<std::string> part;
        const char* named;
        // In the last case the part itself loads and only its own template, a path that climbs out
        // of `Assets`, is left out. The link to the part is therefore set, and the log names the
        // inner path.
        bool isPartLoaded = false;
    } cases[] = {{std::nullopt, "Assets/Part.prefab"},
                 {"{", "Assets/Part.prefab"},
                 {R"({"components": {"Prob": {}}})", "Assets/Part.prefab"},
                 {R"({"template": "Assets/../../etc/passwd"})", "Assets/../../etc/passwd", true}};
    // Refers to the part twice, as its template and from a link, so both ways of losing it are
    // tried while its own values and its child must survive.
    m_resources.Write("Assets/Whole.prefab", R"({"template": "Assets/Part.prefab", "components": {"Probe":
        {"order": 4, "links": [{"to": "Assets/Part.prefab"}]}}, "children": [{"name": "Kid"}]})");
    for (const auto& [part, named, isPartLoaded] : cases) {
        SCOPED_TRACE(part.value_or("missing"));
        std::filesystem::remove(m_resources / "Assets/Part.prefab");
        if (part) m_resources.Write("Assets/Part.prefab", *part);
        const int leftOut = m_log.Count("It is left out.");
        const Ref<SceneObject> whole = Instantiate(*Assets::Load("Assets/Whole.prefab").As<SceneObject>());
        const Ref<Probe> probe = whole->GetComponent<Probe>();
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->order, 4);
        EXPECT_TRUE(whole->GetTransform().Find("Kid"));
        EXPECT_EQ(static_cast<bool>(probe->links.at(0).to), isPartLoaded);
        EXPECT_GT(m_log.Count("It is left out."), leftOut);
        EXPECT_GT(m_log.Count(named), 0);
        // Without this the next case would get the prefabs from memory instead of reading the new
        // part.
        Assets::UnloadAll();
    }
}

// A list of children holds one in place and more in a block of its own, and a scene's roots are such a list too: each
// position keeps its child as children move, turn into rects and go, across the change of room.
TEST_F(SceneTest, ChildrenAndRootsKeepTheirOrderAsTheyMoveChangeAndGo) {
    for (const bool areRoots : {false, true}) {
        for (int count = 1; count <= 5; ++count) {
            for (int from = 0; from < count; ++from) {
                for (int to = -1; to <= count; ++to) {
                    SCOPED_TRACE(fmt::format("{} of {}, {} to {}", areRoots ? "roots" : "children", count, from, to));
                    const Ref<SceneObject> parent = areRoots ? nullptr : SceneObject::Create("Parent");
                    // Looked up each time, since the parent becomes a rect.
                    const auto at = [&] { return parent ? Ref<Transform>(parent->GetTransform()) : nullptr; };
                    std::vector<Ref<SceneObject>> objects;
                    const auto listed = [&] {
                        std::string names;
                        if (!parent) {
                            for (const Ref<SceneObject>& root : Scenes::Active().Roots()) names += root->Name();
                            return names;
                        }
                        for (int i = 0; i < parent->GetTransform().ChildCount(); ++i) {
                            const Transform& child = parent->GetTransform().GetChild(i);
                            EXPECT_EQ(child.SiblingIndex(), i);
                            EXPECT_TRUE(child.Parent() == &parent->GetTransform());
                            names += child.Name();
                        }
                        return names;
                    };
                    std::string expected = std::string("abcde").substr(0, count);
                    for (const char name : expected) objects.push_back(SceneObject::Create(std::string(1, name), at()));

                    objects[from]->GetTransform().SetSiblingIndex(to);
                    // An index below 0 or past the end means the last place. Moving `b` from 1 to
                    // 3 in `abcde` first takes it out, leaving `acde`, and then puts it in at 3,
                    // which gives `acdbe`.
                    const int placed = to < 0 || to >= count ? count - 1 : to;
                    const char moved = expected[from];
                    expected.erase(from, 1);
                    expected.insert(placed, 1, moved);
                    EXPECT_EQ(listed(), expected);

                    // Turning into a rect replaces the transform, so the child's place in the
                    // list, and then the parent that its children point to, must pass to the new
                    // one. `listed` checks both.
                    objects[from]->EnsureRectTransform();
                    if (parent) parent->EnsureRectTransform();
                    EXPECT_EQ(listed(), expected);

                    // Picks by order of creation, not by present position, so the one that goes
                    // may be at the front, in the middle or at the end.
                    const Ref<SceneObject> gone = objects[to < 0 ? 0 : to % count];
                    expected.erase(expected.find(gone->Name()), 1);
                    DestroyImmediate(gone);
                    EXPECT_EQ(listed(), expected);
                    SceneObject::Create("z", at());
                    EXPECT_EQ(listed(), expected + "z");

                    DestroyImmediate(parent);
                    // Clears the roots made when there is no parent; any left over would show in
                    // the next round's list.
                    for (const Ref<SceneObject>& root : Scenes::Active().Roots()) DestroyImmediate(root);
                }
            }
        }
    }
}

// Whatever the first child's `OnDestroy` does to the list of children while their parent goes, even while the list is
// being taken down, every behaviour of the tree hears of its end once, and nothing is left of the tree but what was
// moved out of it.
TEST_F(SceneTest, AParentGoesWithAllItsChildrenWhateverTheirOnDestroyDoesToTheList) {
    using Children = std::vector<Ref<Probe>>;
    using Made = std::vector<Ref<SceneObject>>;
    const struct {
        const char* what;
        std::function<void(Transform& parent, const Children& children, Transform& keeper, Made& made)> onDestroy;
        std::vector<std::string> added;
        int kept;
    } cases[] = {
        {"destroys the last child",
         [](Transform&, const Children& children, Transform&, Made&) {
             DestroyImmediate(children.back()->GetSceneObject());
         },
         {},
         0},
        // The first child hears first; the one it adds hears as the list is taken down, and adds another.
        {"adds a child that adds another as it goes",
         [](Transform& parent, const Children&, Transform&, Made& made) {
             const Ref<Probe> late = AddProbe("Late", parent);
             made.push_back(late->GetSceneObject());
             // Runs after the function that sets it has returned. `parent` and `made` are
             // references to things that the test's loop still holds, so they can be used then.
             late->onDestroy = [&] { made.push_back(SceneObject::Create("Latest", parent)); };
         },
         {"Late"},
         0},
        {"moves the last child away",
         [](Transform&, const Children& children, Transform& keeper, Made&) {
             children.back()->GetTransform().SetParent(keeper);
         },
         {},
         1},
        {"destroys the parent again",
         [](Transform& parent, const Children&, Transform&, Made&) { DestroyImmediate(parent.GetSceneObject()); },
         {},
         0},
    };
    for (const auto& [what, onDestroy, added, kept] : cases) {
        for (const int count : {1, 2, 3, 4}) {
            SCOPED_TRACE(fmt::format("{} of {}", what, count));
            const Ref<Probe> parent = AddProbe("Parent");
            const Ref<SceneObject> keeper = SceneObject::Create("Keeper");
            Children children;
            Made made;
            std::vector<std::string> ended{"Parent"};
            for (int i = 0; i < count; ++i) {
                children.push_back(AddProbe(ended.emplace_back(fmt::format("Child{}", i)), parent->GetTransform()));
            }
            // Goes on the first child only. With a count of 1 the first child is also the last, so
            // it destroys or moves itself in the middle of its own end.
            children.front()->onDestroy = [&] {
                onDestroy(parent->GetTransform(), children, keeper->GetTransform(), made);
            };
            ended.insert(ended.end(), added.begin(), added.end());
            Heard();

            DestroyImmediate(parent->GetSceneObject());
            std::vector<std::string> heardEnding;
            for (const std::string& heard : Heard()) {
                if (heard.ends_with(".OnDestroy")) heardEnding.push_back(heard.substr(0, heard.find('.')));
            }
            // The order depends on what the `OnDestroy` did, so sorted names are compared; one
            // heard twice or not at all still shows.
            std::ranges::sort(heardEnding);
            std::ranges::sort(ended);
            EXPECT_EQ(heardEnding, ended);
            // A name in `added` stands for two objects, `Late` with a probe and `Latest` without
            // one. `Latest` is therefore never heard and can only be checked here.
            EXPECT_EQ(made.size(), added.size() * 2);
            for (const Ref<SceneObject>& object : made)
                EXPECT_TRUE(object.Get()->IsDestroyed()) << object.Get()->Name();
            // A child moved to the keeper is still in `ended`: it hears its end with the rest of
            // the tree, yet stays in the keeper's list.
            EXPECT_EQ(keeper->GetTransform().ChildCount(), kept);
            ASSERT_EQ(Scenes::AllRoots().size(), 1u);
            DestroyImmediate(keeper);
        }
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Transform& parent = SceneObject::Create("Parent")->GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2));
    Transform& child = SceneObject::Create("Child")->GetTransform();
    child.SetLocalPosition({0, 0, 1});

    child.SetParent(parent, false);
    // Keeping the local placement, (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y
    // to (2, 0, 0) and moved by 10 to (12, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), {12, 0, 0}), 1e-4f);
    // Putting a parent under its own child would close a loop, so it is refused.
    EXPECT_EQ(ErrorOf([&] { parent.SetParent(child); }), ErrorKind::InvalidOperation);
    child.SetParent(nullptr);
    // Without the second argument the world placement is kept, so the child takes over the
    // position and the scale of 2 that its parent gave it.
    EXPECT_LT(glm::distance(child.LocalPosition(), {12, 0, 0}), 1e-4f);
    EXPECT_EQ(child.LocalScale(), Vector3(2));
}

TEST_F(SceneTest, AStretchedRectFollowsItsParent) {
    RectTransform& parent = SceneObject::CreateRect("Parent")->GetRectTransform();
    RectTransform& child = SceneObject::Create("Child", parent)->EnsureRectTransform();
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 0});
    child.SetOffsetMin({10, 0});
    child.SetOffsetMax({-30, 20});
    parent.SetSizeDelta({200, 100});

    // The anchors stretch the child along the bottom edge of a parent 200 wide. Its sides are at
    // -100 + 10 = -90 and 100 - 30 = 70, so it is 160 wide with its centre at -10; it is 20 high
    // from -50, so its centre is at -40. The rect is measured from the child's own centre.
    EXPECT_EQ(child.GetRect(), (Rect{-80, -10, 160, 20}));
    EXPECT_EQ(child.LocalPosition(), Vector3(-10, -40, 0));
    child.SetLocalPosition({0, 0, 0});
    // The anchors lie at the parent's bottom edge, 50 below its centre, so a child at the centre
    // is 50 above them.
    EXPECT_EQ(child.AnchoredPosition(), Vector2(0, 50));
}

TEST_F(SceneTest, ARoutineStepsAtOnceAndEndsWithItsOwner) {
    const Ref<Probe> a = AddProbe("A"), b = AddProbe("B");
    // Disabling the behaviours keeps `Start` and `Update` out of the record and shows that a
    // disabled behaviour's routines still run, while deactivating B's object below ends its
    // routine.
    a->SetEnabled(false);
    b->SetEnabled(false);
    Heard();
    a->StartRoutine(a->Count());
    b->StartRoutine(b->Count());
    EXPECT_THAT(Heard(), ElementsAre("A.first", "B.first"));
    Seconds(1);
    EXPECT_THAT(Heard(), ElementsAre("A.second", "B.second"));
    b->GetSceneObject().SetActive(false);
    Frames(2);
    EXPECT_THAT(Heard(), ElementsAre("A.third"));
}

TEST_F(SceneTest, ARoutineThatDestroysItsOwnerFinishesItsStepBeforeTheOwnerIsFreed) {
    struct Doomed : Behaviour {
        ~Doomed() override { g_heard.push_back("freed"); }
        Routine Vanish() {
            co_await WaitForSeconds(1);
            DestroyImmediate(GetSceneObject());
            g_heard.push_back("step over");
            co_await NextFrame();
            g_heard.push_back("resumed");
        }
    };
    // A plain reference, not a `Ref`, because a `Ref` held here would keep the behaviour alive and
    // put off `freed`.
    Doomed& doomed = *SceneObject::Create("Doomed")->AddComponent<Doomed>();
    doomed.StartRoutine(doomed.Vanish());
    Seconds(2);
    // The step that destroys the owner runs on to its next wait, then the owner is freed, and
    // `resumed` is not heard.
    EXPECT_THAT(Heard(), ElementsAre("step over", "freed"));
}

}  // namespace
}  // namespace brannock::engine
