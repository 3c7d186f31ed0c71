/*
 * Exercises timers, reflection, gesture input, error reporting and the main thread queue on a
 * booted client, and the named events and delegate wrappers without one. The Services fixture
 * boots the client before each test body runs. A test then registers callbacks, moves time on with
 * Frames(count, seconds per frame) and compares m_notes, a string to which each callback adds its
 * letter. The string therefore shows which callbacks ran, how often and in what order. The events
 * and delegate tests call their objects directly, so no frame has to pass there.
 */
#include <thread>

#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/events/event_controller.h"
#include "core/events/safe_delegate.h"
#include "core/game_client.h"
#include "core/input/input_component.h"
#include "core/services/exception_handling.h"
#include "core/services/global_singleton_component.h"
#include "core/services/main_thread_dispatcher.h"
#include "core/timers/time_module.h"
#include "core/timers/timers_manager.h"
#include "core/utils/reflection_helper.h"
#include "engine/application.h"
#include "engine/frame.h"
#include "framework/scene_component.h"
#include "support/client_test.h"

namespace brannock::core {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Services : public ClientTest {
protected:
    Services() { Boot(); }
    // The action copies the mark but keeps a pointer to the fixture, so it must not run after the
    // test has ended.
    Action Note(char mark) {
        return [this, mark] { m_notes += mark; };
    }

    std::string m_notes;
};
using ServiceThreads = Services;

TEST_F(Services, ATimeoutRunsOneTickAfterItFallsDueNewestFirstAndOnceEvenIfItFails) {
    TimeModule& timers = TimeModule::Instance();
    EXPECT_TRUE(framework::GetFrameworkComponent<GlobalSingletonComponent>()->GetSingletonComponent<TimeModule>() ==
                &timers);
    // Two frames of 0.25 s bring the clock to the 0.5 s limit, yet the notes are still empty,
    // because a due timeout waits for the next tick. Then 'b' runs before the older 'a', and the
    // error it throws neither stops 'a' nor makes 'b' run again in the frames that follow.
    timers.SetTimeout(Note('a'), 0.5f, false, false);
    timers.SetTimeout(
        [&] {
            m_notes += 'b';
            throw Error("late");
        },
        0.5f, false, false);
    // The last argument lets Pause hold this timer back. The other timeouts pass false there and
    // run although Pause is set, so 'p' is the letter that must be missing at the end.
    timers.SetTimeout(Note('p'), 0.5f, false, true);
    timers.Pause = true;
    Frames(2, 0.25);
    EXPECT_EQ(m_notes, "");
    Frames(5, 0.25);
    EXPECT_EQ(m_notes, "ba");
}

TEST_F(Services, AnIntervalEndsAtTheFiringThatFindsItsLifeUsedUp) {
    // With an interval of 1 s and a life of 2.5 s, two firings fit into the life. The third finds
    // it used up: it runs the completion callback first and the handler once more after it, which
    // gives "tt!t". The rest of the 5 s adds nothing.
    TimeModule::Instance().SetTimeInterval(Note('t'), 1, 2.5f, true)->OnComplete(Note('!'));
    Frames(20, 0.25);
    EXPECT_EQ(m_notes, "tt!t");
    // One that is never registered is the empty timer.
    const Ref<TimeModule::TimeFunc> none = TimeModule::Instance().SetTimeInterval(Note('n'), 0, -1, true);
    // An interval of 0 registers nothing. The result can still be read through, and its fields
    // show that the life of -1 and the two true flags passed in were not stored.
    EXPECT_TRUE(!none->handler && none->maxTime == 0 && !none->loop && !none->canPause);
}

TEST_F(Services, AManagedTimerFiresItsLastTimeUnlessItsOwnerIsGone) {
    const auto owner = engine::SceneObject::Create("Owner"), gone = engine::SceneObject::Create("Gone");
    owner->AddComponent<TimersManager>();
    // Kept in a variable because IsTimerActive looks a timer up by its action, so the same
    // delegate has to be passed again at the end.
    const Action tick = Note('t');
    TimersManager::SetTimer(owner, 1, 3, tick);
    TimersManager::SetLoopableTimer(gone, 1, Note('g'));
    DestroyImmediate(gone);
    // Twelve quarter seconds make exactly 3 s and give two firings. The third needs the thirteenth
    // frame, at 3.25 s, and still counts although the 3 s are over by then.
    Frames(12, 0.25);
    EXPECT_EQ(m_notes, "tt");
    Frames(1, 0.25);
    EXPECT_EQ(m_notes, "ttt");
    EXPECT_FALSE(TimersManager::IsTimerActive(tick));
}

TEST_F(Services, AFinishedManagedTimerStepsNoFurtherThanItsLastFiring) {
    const auto owner = engine::SceneObject::Create("Owner");
    owner->AddComponent<TimersManager>();
    const Ref<TTimer> timer = MakeRef<TTimer>(1, 3, Note('t'));
    // The manager steps the very timer passed in, which is why its elapsed time can be read from
    // here afterwards: 13 frames of 0.25 s give 3.25.
    TimersManager::SetTimer(owner, *timer);
    Frames(13, 0.25);
    EXPECT_EQ(m_notes, "ttt");
    EXPECT_FLOAT_EQ(timer->ElapsedTime(), 3.25f);
    // Adding the finished timer again must not start it over. After two more frames its total has
    // been set back from 3.25 to its limit of 3, its cycle stands at the full 1 s, no further 't'
    // was noted and it no longer counts as active.
    TimersManager::AddTimers(owner, {timer});
    Frames(2, 0.25);
    EXPECT_EQ(m_notes, "ttt");
    EXPECT_FLOAT_EQ(timer->ElapsedTime(), 3);
    EXPECT_FLOAT_EQ(timer->CurrentCycleElapsedTime(), 1);
    EXPECT_FALSE(TimersManager::IsTimerActive(timer->Delegate()));
}

TEST_F(Services, AssetsAreCleanedUpAfterASceneOnlyOnceAThousandFramesHavePassedOrAtOnceOnLowMemory) {
    m_resources.Write("Assets/Empty.scene", R"({"objects": []})");
    // The first round ends with no collection although a thousand frames went by after its unload,
    // so frames alone do not start one. The second round changes scenes with those frames already
    // behind it and gets its collection after the unload, not after the load.
    for (const int collections : {0, 1}) {
        BrannockGameClient::Scene->LoadScene("Assets/Empty.scene");
        Frames();
        EXPECT_EQ(m_log.Count("GCCollect On:"), 0);
        BrannockGameClient::Scene->UnloadScene("Assets/Empty.scene");
        Frames(1000);
        EXPECT_EQ(m_log.Count("GCCollect On:"), collections);
    }
    // LowMemory() returns the event and the second pair of parentheses raises it. This collection
    // does not wait for a thousand frames, so the total goes from 1 to 2.
    engine::Application::LowMemory()();
    Frames();
    EXPECT_EQ(m_log.Count("GCCollect On:"), 2);
}

TEST_F(Services, TheAssetCleanerStopsListeningForLowMemoryWhenTheServicesGo) {
    // Taken before the destruction and compared as a difference, because other listeners may be on
    // the same event.
    const size_t listening = engine::Application::LowMemory().Count();
    const auto registry = framework::GetFrameworkComponent<GlobalSingletonComponent>();
    ASSERT_TRUE(registry);
    DestroyImmediate(registry);
    EXPECT_EQ(engine::Application::LowMemory().Count(), listening - 1);
}

TEST_F(Services, ASceneSingletonIsMadeAgainOnceDestroyed) {
    const Ref<RoutineManager> first = RoutineManager::Instance();
    EXPECT_EQ(first->Name(), "MonoSingleton:RoutineManager");
    // Destroys the scene object that carries the singleton, not just the component. The next
    // Instance() call must then build a new one, which the comparison by address shows.
    DestroyImmediate(first->GetSceneObject());
    EXPECT_FALSE(first == &RoutineManager::Instance());
}

TEST_F(Services, ReflectionFindsMarksOnTheClassItselfOnly) {
    struct Mark {};
    struct NarrowerMark : Mark {};
    struct Derived : TTimer {};
    struct Other : Object {};
    TypeRegistry::Instance().NativeClass<TTimer>("TTimer").Mark(Mark{});
    TypeRegistry::Instance().NativeClass<Derived, TTimer>("Derived");
    TypeRegistry::Instance().NativeClass<Other>("Other").Mark(NarrowerMark{});
    // Other is listed because its NarrowerMark derives from Mark, so a search for a mark also
    // finds marks derived from it. Derived is missing because a class does not inherit the marks
    // of its base.
    EXPECT_THAT(ReflectionHelper::GetAssemblyCustomAttributeTypeList<Mark>(nullptr),
                ElementsAre(&TypeOf<TTimer>(), &TypeOf<Other>()));
    EXPECT_THAT(ReflectionHelper::GetAssemblyCustomAttributeTypeList<NarrowerMark>(nullptr),
                ElementsAre(&TypeOf<Other>()));
    // Calling this twice must not enter a class twice: the list asked for without an argument
    // still holds TTimer once. That list is also narrower than the one for nullptr, as Other is
    // not in it.
    ReflectionHelper::InitAssembly();
    ReflectionHelper::InitAssembly();
    EXPECT_THAT(ReflectionHelper::GetAssemblyCustomAttributeTypeList<Mark>(), ElementsAre(&TypeOf<TTimer>()));
    EXPECT_EQ(&ReflectionHelper::GetHeightestParentTypeByType(TypeOf<Derived>()), &TypeOf<TTimer>());
}

TEST_F(Services, AFieldIsFoundInTheClassItselfBeforeItsBase) {
    struct Holder : Object {
        Ref<Object> inherited;
    };
    struct OwnHolder : Holder {
        Ref<Object> own;
    };
    TypeRegistry::Instance().NativeClass<Holder>("Holder").Field("inherited", &Holder::inherited);
    TypeRegistry::Instance().NativeClass<OwnHolder, Holder>("OwnHolder").Field("own", &OwnHolder::own);
    const auto shared = MakeRef<Object>();
    const auto owner = MakeRef<OwnHolder>();
    // Both fields hold the same object, so the search by object could answer with either name.
    // "own" shows that the fields of the class are tried before those of its base.
    owner->inherited = owner->own = shared;
    EXPECT_EQ(ReflectionHelper::GetVariableName(*owner, *shared), "own");
    EXPECT_EQ(ReflectionHelper::GetVariableValueByVariableName(*owner, "", &TypeOf<Ref<Object>>()).AsObject(), shared);
    EXPECT_EQ(ErrorOf([&] { ReflectionHelper::GetVariableValueByVariableName(*owner, "absent"); }),
              ErrorKind::NullReference);
}

struct Sided : Object {
    virtual int Sides() const = 0;
};
// Adds no Sides() and so stays abstract. It is the middle link through which Square reaches Sided,
// and Square is the one class here that can be created.
struct Polygon : Sided {};
struct Square : Polygon {
    int Sides() const override { return 4; }
};

TEST_F(Services, AClassImplementsAnInterfaceThroughItsBasesAndAnyValueMakesOneOfItsClass) {
    // The base is named as the second template argument. The link from Square to Polygon and the
    // one from Polygon to Sided must both be registered, since the question about Square and Sided
    // is answered across the two.
    TypeRegistry::Instance().NativeClass<Sided>("Sided");
    TypeRegistry::Instance().NativeClass<Polygon, Sided>("Polygon");
    TypeRegistry::Instance().NativeClass<Square, Polygon>("Square");
    EXPECT_TRUE(ReflectionHelper::IsImplementInterface<Sided>(TypeOf<Square>()));
    EXPECT_TRUE(ReflectionHelper::IsImplementInterface<Sided>(TypeOf<Polygon>()));
    EXPECT_FALSE(ReflectionHelper::IsImplementInterface<Sided>(TypeOf<Sided>()));

    const auto square = MakeRef<Square>();
    // The value supplies just its class: the result is a new Square, not the one inside the value.
    // A value that holds the class itself works as well, while an integer gives an empty
    // reference.
    const Ref<Square> made = ReflectionHelper::CreateInstanceFromValue<Square>(Value::Of(square));
    EXPECT_TRUE(made && made != square);
    EXPECT_TRUE(ReflectionHelper::CreateInstanceFromValue<Square>(Value::Class(&TypeOf<Square>())));
    EXPECT_FALSE(ReflectionHelper::CreateInstanceFromValue<Square>(Value::Int(5)));
    // Plain values follow the same rule and come back as the default of their kind: 5 becomes 0
    // but keeps its exact type, and "five" becomes empty text. Text takes no constructor
    // arguments, and an empty value has no class to start from, so these two calls end in errors.
    const Value number = ReflectionHelper::CreateInstanceFromValue(Value::Int(5, &TypeOf<int>()));
    EXPECT_TRUE(number.GetKind() == Kind::Int && number.AsInteger() == 0 && number.ExactType() == &TypeOf<int>());
    EXPECT_EQ(ReflectionHelper::CreateInstanceFromValue(Value::Text("five")).AsText(), "");
    EXPECT_EQ(ErrorOf([] { ReflectionHelper::CreateInstanceFromValue(Value::Text("five"), {Value::Int(1)}); }),
              ErrorKind::Argument);
    EXPECT_EQ(ErrorOf([] { ReflectionHelper::CreateInstanceFromValue(Value()); }), ErrorKind::NullReference);
}

TEST_F(Services, GestureListenersHearNewestFirstOnceEachEvenWhenOneRemovesAnother) {
    InputComponent& input = *BrannockGameClient::Input;
    const InputComponent::Listener a = [&](const engine::Gesture&) { m_notes += 'a'; };
    const InputComponent::Listener b = [&](const engine::Gesture&) { m_notes += 'b'; };
    InputComponent::Listener c;
    c = [&](const engine::Gesture&) {
        m_notes += 'c';
        // Removes a listener while the list is being called. The removal must count in the same
        // pass, so 'a' stays silent and the notes read "cb".
        input.RemoveOnPinchCallBack(a);
    };
    input.AddOnPinchCallBack(a);
    input.AddOnPinchCallBack(b);
    input.AddOnPinchCallBack(a);
    input.AddOnPinchCallBack(c);
    input.OnPinchCallBack({});
    EXPECT_EQ(m_notes, "cb");
    input.RemoveOnPinchCallBack(c);
    // Adding 'a' again makes it the newest, so it is now called before 'b' and the second pass
    // adds "ab".
    input.AddOnPinchCallBack(a);
    input.OnPinchCallBack({});
    EXPECT_EQ(m_notes, "cbab");
}

TEST_F(Services, AnUpdateFailureIsRepeatedOnceInThirtySecondsAndAnyOtherEveryTime) {
    GameConfig::Instance().SetDebugEnable(true);
    ExceptionHandling::SetupExceptionHandling();
    // The second setup must not install a second handler, or the counts below would double.
    ExceptionHandling::SetupExceptionHandling();
    const auto fail = [](const char* trace) { Log::Write(LogType::Exception, "broke", trace); };
    // The two update traces differ by a line break and still count as the same kind, so one line
    // is written for them. The two start failures each get their own.
    for (const char* trace : {"at Update", "at Start", "at Update\n", "at Start"}) fail(trace);
    // Joined before the counting, so the write has happened by then. The handler must report
    // nothing for it, as the failure comes from another thread.
    std::jthread([&] { fail("at Start on another thread"); }).join();
    Frames(1);
    EXPECT_EQ(m_log.Count("on another thread\""), 0);
    EXPECT_EQ(m_log.Count("catch update handler: \"broke-at Update\""), 1);
    EXPECT_EQ(m_log.Count("catch handler: \"broke-at Start\""), 2);
    // After 29 s a repeat is still swallowed, and two seconds later the next one gets through. The
    // swallowed repeat therefore does not start the thirty seconds again.
    Frames(29, 1);
    fail("at Update");
    Frames(1);
    EXPECT_EQ(m_log.Count("catch update handler: "), 1);
    Frames(2, 1);
    fail("at Update");
    Frames(1);
    EXPECT_EQ(m_log.Count("catch update handler: "), 2);
}

TEST_F(ServiceThreads, WorkersHandTheirResultsToTheMainThread) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    for (int i = 0; i < 20; ++i) {
        dispatcher.RunAsync([&] {
            // The note is handed over before the error is thrown, so the failure of the worker
            // does not lose it. Only the main thread changes m_notes, which is why the string
            // needs no lock.
            dispatcher.ExecuteOnMainThread(Note('w'));
            throw Error("dropped");
        });
    }
    EXPECT_TRUE(RunUntil([&] { return m_notes.size() == 20; }));
}

TEST_F(Services, AFailingMainThreadActionEndsTheServicesPassOnceItsBatchHasRun) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    dispatcher.ExecuteOnMainThread(Note('a'));
    dispatcher.ExecuteOnMainThread([] { throw Error("broken action"); });
    dispatcher.ExecuteOnMainThread(Note('b'));
    // An error does not keep the rest of the batch from running, so 'b' is noted after the first
    // one. Both messages contain "broken action", hence the count of 2 for two logged errors.
    dispatcher.ExecuteOnMainThread([] { throw Error("second broken action"); });
    dispatcher.ExecuteOnMainThread(Note('d'), 0.001f);
    TimeModule::Instance().SetTimeout(Note('t'), 0.001f, false, false);
    Frames(1);
    EXPECT_EQ(m_notes, "ab");
    EXPECT_EQ(m_log.Count("broken action"), 2);
    // The timers missed the failing frame's tick, so theirs comes a frame later.
    Frames(1);
    EXPECT_EQ(m_notes, "abd");
    // The second frame gave the timeout its first tick and made it due. It runs one tick after
    // that, in the third frame.
    Frames(1);
    EXPECT_EQ(m_notes, "abdt");
}

TEST(NamedEvents, ListenersShareOneShapeAndOutliveEachOthersErrors) {
    EventController events;
    std::vector<bool> heard;
    const Delegate<void(bool)> listener = [&](bool value) { heard.push_back(value); };
    events.AddEventListener<bool>("Shown", [](bool) { throw Error("dropped"); });
    events.AddEventListener<bool>("Shown", listener);
    events.AddEventListener<bool>("Other", listener);
    // The first listener fixes the arguments of an event name. Adding a listener without the bool,
    // or triggering without it, is refused with an exception instead of being ignored.
    EXPECT_THROW(events.AddEventListener("Shown", [] {}), EventException);
    EXPECT_THROW(events.TriggerEvent("Shown"), EventException);

    // Cleanup spares the names marked before it. "Other" loses its listener, so triggering it
    // afterwards does nothing and the one value heard is the true sent to "Shown".
    events.MarkAsPermanent("Shown");
    events.Cleanup();
    events.TriggerEvent("Shown", true);
    events.TriggerEvent("Other", false);
    EXPECT_THAT(heard, ElementsAre(true));
}

// The empty bodies are enough: these methods serve as names to be found in the listener info.
struct Listener {
    void Shown(bool) {}
    void Hidden(bool) {}
};

void Ignored(bool) {}

TEST(NamedEvents, AnyFailureOfAListenerIsDroppedAndTheInfoNamesTheirMethodsInOrder) {
    EventController events;
    Listener listener;
    int heard = 0;
    // Throws an int, which is no std::exception, and the listeners after it must still be called.
    events.AddEventListener<bool>("Shown", [](bool) { throw 42; });
    events.AddEventListener<bool>("Shown", {&listener, &Listener::Shown});
    events.AddEventListener<bool>("Shown", &Ignored);
    events.AddEventListener<bool>("Shown", [&](bool) { ++heard; });
    events.AddEventListener<bool>("Shown", {&listener, &Listener::Hidden});
    // The delegate is built anew here, so removal has to match by object and method and not by the
    // identity of the delegate.
    events.RemoveEventListener<bool>("Shown", {&listener, &Listener::Hidden});
    events.TriggerEvent("Shown", true);
    EXPECT_EQ(heard, 1);

    const auto info = events.GetListenerInfo();
    ASSERT_EQ(info.size(), 1);
    const std::vector<std::string>& methods = info.At("Shown");
    ASSERT_EQ(methods.size(), 4);
    EXPECT_THAT(methods[0], HasSubstr("lambda"));
    EXPECT_THAT(methods[1], EndsWith("Listener::Shown"));
    EXPECT_THAT(methods[2], EndsWith("Ignored"));
    EXPECT_THAT(methods[3], HasSubstr("lambda"));
    // The router counts event names, so four listeners under one name make one entry.
    EXPECT_EQ(events.TheRouter().size(), 1);
    EXPECT_TRUE(EventController().GetListenerInfo().empty());
}

TEST(NamedEvents, TheDispatcherServesOneControllerForTheProcess) {
    EventDispatcher::Init();
    std::vector<std::string> heard;
    const EventController::Handler<std::string> listener = [&](std::string name) { heard.push_back(name); };
    EventDispatcher::AddEventListener<std::string>("CutsceneStart", listener);
    // A listener added twice is held twice here. One removal leaves one call, and the name
    // disappears from the router once the second removal has taken the last listener away. This
    // also leaves the shared controller without the test's listener.
    EventDispatcher::AddEventListener<std::string>("CutsceneStart", listener);
    EventDispatcher::RemoveEventListener<std::string>("CutsceneStart", listener);
    // Wrapped in std::string because the argument types must match those of the listener, and a
    // bare literal is a different type.
    EventDispatcher::TriggerEvent("CutsceneStart", std::string("T_task101"));
    EXPECT_THAT(heard, ElementsAre("T_task101"));
    EXPECT_TRUE(EventDispatcher::TheRouter().Contains("CutsceneStart"));
    EventDispatcher::RemoveEventListener<std::string>("CutsceneStart", listener);
    EXPECT_FALSE(EventDispatcher::TheRouter().Contains("CutsceneStart"));
}

TEST(SafeDelegates, APlainCallbackIsCalledOnlyWhenSet) {
    Event<void(int)> numbers;
    EventsExtension::SafeInvoke(numbers, 1);
    int sum = 0;
    numbers.Add([&](int number) { sum += number; });
    EventsExtension::SafeInvoke(numbers, 2);
    EXPECT_EQ(sum, 2);
    // Without a callback the result is the default of the return type, here 0. With one it is the
    // callback's own, 3 * 2 = 6.
    EXPECT_EQ(EventsExtension::SafeInvoke(Delegate<int(int)>(), 3), 0);
    EXPECT_EQ(EventsExtension::SafeInvoke(Delegate<int(int)>([](int number) { return number * 2; }), 3), 6);
}

TEST(SafeDelegates, SubscribingAgainMovesAHandlerToTheEnd) {
    SafeFunc<int()> event;
    EXPECT_EQ(event.SafeInvoke(), 0);
    int calls = 0;
    const Delegate<int()> first = [&] { return ++calls; };
    event += first;
    event += [] { return -1; };
    event += first;
    // The result is that of the last handler called. With the first handler moved to the end, the
    // order is -1, then 1. Had it kept its place the result would be -1, and had it been kept
    // twice, 2.
    EXPECT_EQ(event.SafeInvoke(), 1);
}

TEST(SafeDelegates, PlusAndMinusGiveANewWrapperAndTheWrapperIsAPlainCallback) {
    std::string heard;
    const Delegate<void()> a = [&] { heard += "a"; }, b = [&] { heard += "b"; };
    const SafeAction<> empty;
    // The second + a moves 'a' behind 'b', so the call gives "ba". The operators leave their
    // operands as they were: empty is still null after the sum.
    const SafeAction<> both = empty + a + b + a;
    EXPECT_TRUE(empty.IsNull());
    const Delegate<void()> plain = both;
    plain();
    EXPECT_EQ(heard, "ba");
    heard.clear();
    static_cast<Delegate<void()>>(both - a)();
    EXPECT_EQ(heard, "b");
    // An empty wrapper converts to an unset delegate, so code that takes plain callbacks can test
    // it as usual.
    EXPECT_FALSE(static_cast<Delegate<void()>>(empty));
}

}  // namespace
}  // namespace brannock::core
