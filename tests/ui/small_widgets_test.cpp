/*
 * Opens tweeners, text effects and other small widgets from inline JSON and checks their state
 * after an exact number of frames or seconds. Open builds the objects, Get and RectOf reach their
 * components, and Frames and Seconds let time pass. A second is 64 frames, so a tween over 64
 * units in 1 s moves one unit a frame. Several tests look just before and just after a moment, so
 * their frame counts and order of calls matter.
 */
#include "base/date_time.h"
#include "form_fixture.h"
#include "support/journal.h"
#include "ui/tweens/tweener_kinds.h"
#include "ui/widgets/count_down.h"
#include "ui/widgets/dialogue_box.h"
#include "ui/widgets/emoji.h"
#include "ui/widgets/guide_mask.h"
#include "ui/widgets/light_bulbs.h"
#include "ui/widgets/rewards.h"
#include "ui/widgets/text_number_change.h"
#include "ui/widgets/ui_extensions.h"
#include "ui/widgets/visual_effects.h"

namespace brannock::ui {
namespace {

using engine::Text;
using testing::ElementsAre;
using testing::IsEmpty;

using SmallWidgets = FormTest;

TEST_F(SmallWidgets, ATweenerCompletesOnceInItsOwnDirection) {
    Open(R"({"name": "Box", "components": {"RectTransform": {}, "TweenPosition": {"To": [64, 0, 0], "Duration": 1}}})");
    auto& tweener = Get<TweenPosition>("Box");
    const auto x = [&] { return RectOf("Box").AnchoredPosition().x; };
    int completions = 0;
    tweener.AddTweenCompletedCallback([&] { ++completions; });

    // A backward play goes to the end value at once, before a frame has passed.
    tweener.PlayBackward();
    EXPECT_EQ(x(), 64);
    Frames(16);
    EXPECT_NEAR(x(), 48, 0.01);
    Seconds(1);
    // The tween has already ended by itself; a Stop after that must not count as a second
    // completion.
    tweener.Stop();
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(completions, 1);

    tweener.PlayBackward();
    // Replaces the unfinished backward play by a forward one. Switching the object off takes that
    // one to its end, x = 64, and the two plays together add a single completion.
    tweener.ResetAndPlay(true);
    Node("Box").SetActive(false);
    EXPECT_EQ(x(), 64);
    EXPECT_EQ(completions, 2);

    Node("Box").SetActive(true);
    tweener.m_tweenStyle = TweenStyle::Loop;
    tweener.PlayForward();
    Frames(5 * 64 + 32);
    EXPECT_NEAR(x(), 32, 0.01);
    EXPECT_EQ(completions, 2);
}

TEST_F(SmallWidgets, ABackwardPlayRunsItsLoopsFromTheEnd) {
    Open(R"({"name": "Box", "components": {"RectTransform": {}, "TweenPosition": {"To": [64, 0, 0], "Duration": 1}}})");
    auto& tweener = Get<TweenPosition>("Box");
    const auto x = [&] { return RectOf("Box").AnchoredPosition().x; };
    int completions = 0;
    tweener.AddTweenCompletedCallback([&] { ++completions; });
    // A backward play is the whole forward run in reverse. Ping-pong over 2 passes goes 0, 64, 0,
    // so its reverse sets out from 0 and is at 16 after 16 frames; over 3 passes it ends at 64,
    // and the reverse is then at 48.
    const struct {
        TweenStyle style;
        int loops;
        float atAQuarter, atAQuarterOfTheSecondPass;
    } cases[] = {{TweenStyle::Loop, 3, 48, 48}, {TweenStyle::PingPong, 2, 16, 48}, {TweenStyle::PingPong, 3, 48, 16}};
    for (const auto& [style, loops, atAQuarter, atAQuarterOfTheSecondPass] : cases) {
        tweener.m_tweenStyle = style;
        tweener.LoopTimes = loops;
        completions = 0;
        tweener.PlayBackward();
        Frames(16);
        EXPECT_NEAR(x(), atAQuarter, 0.01) << loops;
        Frames(64);
        EXPECT_NEAR(x(), atAQuarterOfTheSecondPass, 0.01) << loops;
        // With 80 frames behind, this stops one short of the end: for 3 loops, 80 + 111 = 191 of
        // 192. Two more frames pass it, and only then may the completion come.
        Frames(64 * loops - 81);
        EXPECT_EQ(completions, 0) << loops;
        Frames(2);
        EXPECT_EQ(completions, 1) << loops;
        EXPECT_EQ(x(), 0) << loops;
    }
}

TEST_F(SmallWidgets, AnAlphaTweenerWithNothingToFadePlaysItsLastTweenAgain) {
    Open(
        R"({"name": "Box", "components": {"RectTransform": {}, "Image": {}, "TweenAlpha": {"From": 0, "Duration": 1}}})");
    auto& tweener = Get<TweenAlpha>("Box");
    int completions = 0;
    tweener.AddTweenCompletedCallback([&] { ++completions; });
    tweener.PlayForward();
    Seconds(2);
    // The frame after this lets the destruction take effect. The next play has nothing to fade,
    // yet must still run and complete.
    Destroy(Get<engine::Image>("Box"));
    Frames(1);
    tweener.PlayForward();
    Seconds(2);
    EXPECT_EQ(completions, 2);
}

TEST_F(SmallWidgets, AnAlphaTweenerKeepsTheWidgetsItFoundWhenItWoke) {
    Open(R"({"name": "Box", "components": {"RectTransform": {}, "Image": {}, "TweenAlpha": {"From": 0, "Duration": 1}}},
        {"name": "Bare", "components": {"RectTransform": {}, "TweenAlpha": {"From": 0.25, "To": 0.5}}})");
    auto& tweener = Get<TweenAlpha>("Box");
    // Added after the tweener woke, so it is not among the widgets that are faded: the start value
    // comes from the image's alpha of 1, not from 0.75, and the group keeps its own.
    const auto group = Node("Box").AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.75f);
    tweener.SetStartToCurrentValue();
    EXPECT_EQ(tweener.From, 1);
    tweener.From = 0;
    tweener.PlayForward();
    Seconds(0.5);
    EXPECT_NEAR(Get<engine::Image>("Box").GetColor().a, 0.5, 0.05);
    EXPECT_EQ(group->Alpha(), 0.75f);

    // With no widget to read an alpha from, both calls must leave the values as they were.
    auto& bare = Get<TweenAlpha>("Bare");
    bare.SetStartToCurrentValue();
    bare.SetEndToCurrentValue();
    EXPECT_EQ(bare.From, 0.25f);
    EXPECT_EQ(bare.To, 0.5f);
}

TEST_F(SmallWidgets, AForwardPlayStartsFromTheStartValueItHasOnceItsDelayIsOver) {
    Open(R"({"name": "Box", "components": {"RectTransform": {},
        "TweenPosition": {"To": [100, 0, 0], "Duration": 1, "Delay": 1}}})");
    auto& tweener = Get<TweenPosition>("Box");
    const auto x = [&] { return RectOf("Box").AnchoredPosition().x; };
    tweener.PlayForward();
    Seconds(0.5);
    // Still within the delay, so the run starts from 50: half a second after the delay, x is
    // halfway to 100, at 75.
    tweener.From = Vector3(50, 0, 0);
    Seconds(1);
    EXPECT_NEAR(x(), 75, 1);
    tweener.PlayBackward();
    // Too late for a backward play, which took its values when it was called: halfway from 100
    // down to 50 is 75, where a goal of 0 would give 50.
    tweener.From = Vector3(0, 0, 0);
    Seconds(1.5);
    EXPECT_NEAR(x(), 75, 1);
}

TEST_F(SmallWidgets, ADoubleClickStartsSwingsThatComeToRest) {
    Open(R"({"name": "Box", "components": {"RectTransform": {}, "Image": {},
        "TweenPunchRotation": {"RotationEuler": [0, 0, 30], "Duration": 0.5, "m_triggerType": "OnDoubleClick"}}},
        {"name": "Bell", "components": {"RectTransform": {},
        "TweenShakeRotation": {"Strength": [0, 0, 30], "m_originRotationEuler": [0, 0, 90], "Duration": 0.5}}})");
    // Signed, so that a swing slightly to the other side of 0 does not read as nearly 360.
    const auto angle = [&](const char* name) { return DeltaAngle(0, RectOf(name).LocalEulerAngles().z); };
    Tap(Node("Box"));
    // Short enough for the next tap to make a double click; the first alone must move nothing.
    Frames(2);
    EXPECT_EQ(angle("Box"), 0);
    Tap(Node("Box"));
    Get<TweenShakeRotation>("Bell").PlayForward();
    Frames(2);
    EXPECT_GT(angle("Box"), 10);
    Seconds(1);
    EXPECT_NEAR(angle("Box"), 0, 0.01);
    EXPECT_NEAR(angle("Bell"), 90, 0.01);
}

TEST_F(SmallWidgets, ALineTypesItselfOutWhateverItsLength) {
    Open(R"({"name": "Line", "components": {"RectTransform": {}, "Text": {}, "UITextEffect": {}}})");
    auto& effect = Get<UITextEffect>("Line");
    auto& text = Get<Text>("Line");
    // Four vertices make a glyph, so glyph 5 starts at vertex 20.
    const auto alphaOf = [&](int glyph) { return At(text.GetGeometry().vertices, glyph * 4).color.a; };
    int completions = 0;
    const Action count = [&] { ++completions; };

    Seconds(1);
    effect.Play("abc", 0.25f, count);
    // The 0.25 s are for each glyph: 14 frames, about 0.22 s, bring in the first but not the
    // second.
    Frames(14);
    EXPECT_EQ(alphaOf(0), 1);
    EXPECT_EQ(alphaOf(1), 0);
    // Lengthened in mid-play: six glyphs need 1.5 s, so at about 0.97 s the last is still hidden
    // and nothing is reported, where three would have been done.
    text.SetText("abcdef");
    Seconds(0.75);
    EXPECT_EQ(alphaOf(5), 0);
    EXPECT_EQ(completions, 0);
    Seconds(1);
    EXPECT_EQ(alphaOf(5), 1);
    EXPECT_EQ(completions, 1);

    // An empty line is laid out, found whole at its next rebuild, and reported at the update after.
    effect.Play("", 1, count);
    Frames(2);
    EXPECT_EQ(completions, 1);
    Frames();
    EXPECT_EQ(completions, 2);
    // Eleven characters at 1 s each would take 11 s; Skip shows them within a few frames and still
    // reports the end.
    effect.Play("a long line", 1, count);
    Frames();
    effect.Skip();
    Frames(3);
    EXPECT_EQ(alphaOf(8), 1);
    EXPECT_EQ(completions, 3);
}

TEST_F(SmallWidgets, ANewLineHearsNothingOfTheSkippedOneAndALineSetBeforeWakingIsKept) {
    Open(R"({"name": "Line", "components": {"RectTransform": {}, "Text": {}, "UITextEffect": {}}},
        {"name": "Later", "active": false, "components": {"RectTransform": {}, "Text": {}, "UITextEffect": {}}})");
    auto& effect = Get<UITextEffect>("Line");
    int completions = 0;
    effect.Play("abc", 0.01f, nullptr);
    Frames(2);
    // The end of the skipped line could be reported in the next frames, so the callback of "def"
    // must stay silent during them.
    effect.Skip();
    effect.Play("def", 0.01f, [&] { ++completions; });
    Frames(2);
    EXPECT_EQ(completions, 0);
    Seconds(1);
    EXPECT_EQ(completions, 1);

    // Called while the object is inactive; waking it must neither put the old text back nor lose
    // the callback.
    Get<UITextEffect>("Later").Play("ghi", 0.01f, [&] { ++completions; });
    Node("Later").SetActive(true);
    Seconds(1);
    EXPECT_EQ(Get<Text>("Later").GetText(), "ghi");
    EXPECT_EQ(completions, 2);
}

TEST_F(SmallWidgets, ALineIsFirstHiddenWhereItStandsAndThenSlidesIn) {
    Open(R"({"name": "Line", "components": {"RectTransform": {}, "Text": {}, "UITextEffect": {}}})");
    auto& effect = Get<UITextEffect>("Line");
    auto& text = Get<Text>("Line");
    effect.Play("abc", 1, nullptr);
    // Vertex 8 is the first corner of the third glyph. The geometry is read before any frame,
    // while the hidden line stands in its place; Begin then moves the glyph to the start of its
    // slide, offset by -20 and 20.
    const engine::Vertex hidden = At(text.GetGeometry().vertices, 8);
    EXPECT_EQ(hidden.color.a, 0);
    effect.Begin();
    EXPECT_EQ(At(text.GetGeometry().vertices, 8).position - hidden.position, Vector3(-20, 20, 0));
}

TEST_F(SmallWidgets, ChoicesTakeClicksOnceTheLastHasFadedIn) {
    Open(R"({"name": "Choice", "active": false, "components": {"RectTransform": {}, "Image": {}, "Button": {},
          "CanvasGroup": {}, "UISelectionButton": {"mNormalBG": "A", "mPaidBG": "B", "mTxtContent": "A", "mTxtCostNum": "B"}},
         "children": [{"name": "A", "components": {"RectTransform": {}, "Text": {}}},
                      {"name": "B", "components": {"RectTransform": {}, "Text": {}}}]},
        {"name": "List", "components": {"RectTransform": {}, "VerticalLayoutGroup": {},
                                        "UISelectionConfiger": {"mSelectionBtnTemplate": "../Choice"}}})");
    std::vector<int> chosen;
    const auto offer = [&](size_t count) {
        Get<UISelectionConfiger>("List").configSelection(std::vector<SelectionData>(count),
                                                         [&](int index) { chosen.push_back(index); });
    };
    // A reused button's earlier fade would end first and allow choosing before the last of the new ones is in.
    offer(2);
    // The two buttons are 0.2 s into their fade when the offer of four reuses them. At the tap the
    // new offer is 0.8 s old, still too early to choose.
    Seconds(0.2);
    offer(4);
    Seconds(0.8);
    Tap(RectOf("List").GetChild(0).GetSceneObject());
    EXPECT_THAT(chosen, IsEmpty());

    // Nor may the fade of a button that is no longer offered.
    offer(4);
    Seconds(1.25);
    offer(2);
    Seconds(0.5);
    // Comes 0.5 s after the offer, too early, and leaves no trace; the tap at 1 s is accepted, so
    // the list holds index 1 alone.
    Tap(RectOf("List").GetChild(0).GetSceneObject());
    Seconds(0.5);
    Tap(RectOf("List").GetChild(1).GetSceneObject());
    EXPECT_THAT(chosen, ElementsAre(1));
    // Buttons are kept for reuse: the third is switched off, not removed.
    EXPECT_FALSE(RectOf("List").GetChild(2).GetSceneObject().IsActiveSelf());

    Get<UISelectionConfiger>("List").configSelection({SelectionData{.isPaid = true}, SelectionData{}}, nullptr);
    const auto styleOf = [&](int index) {
        return RectOf("List").GetChild(index).Find("A")->GetSceneObject().GetComponent<Text>()->Style().fontStyle;
    };
    EXPECT_EQ(styleOf(0), engine::FontStyle::Bold);
    EXPECT_EQ(styleOf(1), engine::FontStyle::Normal);
}

TEST_F(SmallWidgets, EmojiTakeTheLongestKeyAndAFullPoolHandsOutNoDoomedImage) {
    // Each key has the rectangle at the same place in "values". "ab" is also the start of "abcd",
    // and only the latter has 0.5 as its x, which tells below which key was taken.
    m_resources.Write("Assets/Brannock/Res/Emoji/EmojiConfigData.asset", R"({"type": "EmojiConfigData",
        "keys": ["ab", "abcd", "x"], "values": [[0, 0, 1, 1], [0.5, 0, 0.5, 1], [0, 0, 1, 1]]})");
    Open(R"({"name": "Chat", "components": {"RectTransform": {"sizeDelta": [900, 100]}, "EmojiText": {}}})");
    auto& text = Get<EmojiText>("Chat");
    text.SetText("-abcd-");
    Frames();
    EXPECT_EQ(text.GetText(), "-\u2001-");
    ASSERT_EQ(RectOf("Chat").ChildCount(), 1);
    EXPECT_EQ(RectOf("Chat").GetChild(0).GetComponent<engine::RawImage>()->UvRect().x, 0.5f);
    // A copy must carry the text as it was set, not the one shown, in which U+2001 stands for the
    // emoji.
    EXPECT_EQ(Instantiate(text)->RealText(), "-abcd-");

    text.SetText(std::string(40, 'x'));
    Frames();
    EXPECT_EQ(RectOf("Chat").ChildCount(), 40);
    text.SetText("");
    Frames();
    EXPECT_EQ(RectOf("Chat").ChildCount(), 0);
    EmojiUtility& pool = EmojiUtility::Instance();
    // Not all forty images given back are kept. The one handed out here still hangs under the same
    // parent, so it is among the 31 children.
    EXPECT_EQ(pool.GetEmojiImage()->GetTransform().Parent()->ChildCount(), 31);
    // An object the pool has no room for is destroyed, and must not be the next one handed out.
    // The reference is checked after a frame, when a destroyed object would have made it false.
    pool.Release(engine::SceneObject::Create("One too many")->GetTransform());
    const Ref<engine::RawImage> image = pool.GetEmojiImage();
    Frames();
    EXPECT_TRUE(image);
}

TEST_F(SmallWidgets, ACountdownAndARewardCountToTheirEnds) {
    Open(R"({"name": "Time", "components": {"RectTransform": {}, "Text": {}, "UICountDown": {"m_TimeText": ""}}},
        {"name": "Prize", "components": {"RectTransform": {}, "Text": {},
                                         "UICommonRewardItem": {"m_NumText": "", "OkImage": "Ok"}},
         "children": [{"name": "Ok", "components": {"RectTransform": {}, "Image": {}}},
                      {"name": "Take", "components": {"RectTransform": {}, "Image": {},
                                                      "Button": {"clickTarget": "..", "clickMethod": "Release"}}}]})");
    const auto inSeconds = [](int seconds) { return static_cast<int>(DeviceClock::UnixSeconds()) + seconds; };
    int ends = 0;
    // The two largest units are shown and the rest is cut: 3700 s are 1 h, 1 min and 40 s, shown
    // as 1h 1m. Each call replaces the countdown before it, so only the last, of 2 s, reports an
    // end.
    const std::pair<int, const char*> cases[] = {{90000, "1d 1h"}, {3700, "1h 1m"}, {61, "1m 1s"}, {2, "2s"}};
    for (const auto& [seconds, shown] : cases) {
        Get<UICountDown>("Time").SetData(
            inSeconds(seconds), [&] { ++ends; }, false);
        EXPECT_EQ(Get<Text>("Time").GetText(), shown);
    }
    Get<UICommonRewardItem>("Prize").Init();
    // The text is the second value times the count: 5 x 3 gives +15.
    Get<UICommonRewardItem>("Prize").SetData(progress::Triangle<>{1, 5, 0}, 3, 0);
    Seconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Get<Text>("Prize").GetText(), "+15");

    auto& prize = Get<UICommonRewardItem>("Prize");
    prize.SetExist(true);
    prize.ExchangeAnim(progress::Triangle<>{2, 7, 0});
    // Read in the middle of the exchange, with the reward at a quarter of its size; by 0.55 s it
    // is at full size, holds the new data and has lost its mark.
    Seconds(0.25);
    EXPECT_NEAR(RectOf("Prize").LocalScale().x, 0.25, 0.01);
    Seconds(0.3);
    EXPECT_EQ(RectOf("Prize").LocalScale(), Vector3(1));
    EXPECT_EQ(prize.CurrentData()->V1, 2);
    EXPECT_FALSE(Node("Prize/Ok").IsActiveSelf());
    // The template's own button lets the reward go.
    prize.SetExist(true);
    Get<engine::Button>("Prize/Take").InvokeClick();
    EXPECT_FALSE(Node("Prize/Ok").IsActiveSelf());
}

TEST_F(SmallWidgets, ACountdownLookedAtLongAfterItsEndShowsNoTimeBelowZero) {
    Open(R"({"name": "Time", "components": {"RectTransform": {}, "Text": {}, "UICountDown": {"m_TimeText": ""}}})");
    int ends = 0;
    Get<UICountDown>("Time").SetData(
        static_cast<int>(DeviceClock::UnixSeconds()) + 2, [&] { ++ends; }, false);
    // One frame of 70 s carries the countdown 68 s past its end, where the time left would be
    // negative. The frames after it must not report the end again.
    Frames(1, 70);
    Frames(15);
    EXPECT_EQ(Get<Text>("Time").GetText(), "0s");
    EXPECT_EQ(ends, 1);
}

TEST_F(SmallWidgets, ACountFollowsItsRuleHalfwayThrough) {
    Open(R"({"name": "Score", "components": {"RectTransform": {}, "Text": {"text": "0"}, "TextNumberChange": {}}})");
    auto& counter = Get<TextNumberChange>("Score");
    using enum TextNumberChange::ChangeType;
    // Read after 32 of 64 frames: Ease_In shows the square of a half, 25, and Ease_Out 70, ahead
    // of the linear 50 but short of the 75 that a mirrored square would give.
    const std::pair<TextNumberChange::ChangeType, const char*> cases[] = {
        {Linear, "50"}, {Ease_In, "25"}, {Ease_Out, "70"}, {Fixed, "50"}};
    for (const auto& [type, shown] : cases) {
        counter.SetText("0");
        counter.tweenType = type;
        counter.ChangeTo(100, 1, 0);
        Frames(32);
        EXPECT_EQ(counter.Text(), shown);
        Seconds(1);
        EXPECT_EQ(counter.Text(), "100");
    }
    // A distance beyond the range of an int still counts toward the target.
    counter.SetText("-2000000000");
    // The distance is 4,000,000,000, and an int of 32 bits ends at 2,147,483,647. Half of it leads
    // to 0, three quarters to 1,000,000,000.
    counter.tweenType = Linear;
    counter.ChangeTo(2000000000, 1, 0);
    Frames(32);
    EXPECT_EQ(counter.Text(), "0");
    Frames(16);
    EXPECT_EQ(counter.Text(), "1000000000");
    // A count of no length, or of less, ends in the call, so that its end callback is not lost.
    int ends = 0;
    counter.SetEndCallBack([&] { ++ends; });
    for (const float duration : {0.f, -1.f}) counter.ChangeTo(7, duration, 0);
    EXPECT_EQ(counter.Text(), "7");
    EXPECT_EQ(ends, 2);
}

// It plays once it wakes, although it had not woken when it was asked to.
TEST_F(SmallWidgets, ASkeletonAskedToPlayBeforeItWakesPlaysThatAnimation) {
    m_resources.Write("Assets/Pet.asset", R"({"type": "SkeletonData", "animations": {"hop": {"duration": 1}}})");
    Open(R"({"name": "Pet", "active": false,
             "components": {"RectTransform": {}, "SkeletonGraphic": {"data": "Assets/Pet.asset"}}})");
    const Ref<engine::SkeletonGraphic> pet = &Get<engine::SkeletonGraphic>("Pet");
    // Makes sure that the skeleton has not woken yet, without which the test would show nothing.
    ASSERT_FALSE(pet->IsValid());
    ui::TSUIExtensions::LoadSkeletonDataAssetThenPlay(pet, "Assets/Pet.asset", "hop", true, "");
    Node("Pet").SetActive(true);
    Frames(1);
    const Ref<engine::TrackEntry> playing = pet->GetCurrent(0);
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->animationName, "hop");
}

// A file that is not there, or cannot be read, plays nothing and writes one line, and the script goes on.
TEST_F(SmallWidgets, ASkeletonWithoutItsDataPlaysNothingAndSaysSoOnce) {
    m_resources.Write("Assets/Torn.asset", R"({"type": "SkeletonData", "animations": )");
    Open(R"({"name": "Pet", "components": {"RectTransform": {}, "SkeletonGraphic": {}}})");
    const Ref<engine::SkeletonGraphic> pet = &Get<engine::SkeletonGraphic>("Pet");
    // An absent file is named in the log, with or without Assets/ in front. The third file exists
    // but breaks off in mid-JSON, so its one line must be a different one.
    const struct {
        const char* path;
        bool calledMissing;
    } cases[] = {{"Assets/Gone.asset", true}, {"Gone.asset", true}, {"Assets/Torn.asset", false}};
    for (const auto& [path, calledMissing] : cases) {
        // Taken anew for each case, since the log still holds the lines of the cases before.
        const auto before = m_log.Lines().size();
        EXPECT_EQ(MessageOf([&] { TSUIExtensions::LoadSkeletonDataAssetThenPlay(pet, path, "hop", true, ""); }), "")
            << path;
        Frames(1);
        EXPECT_FALSE(pet->GetCurrent(0)) << path;
        EXPECT_EQ(m_log.Lines().size(), before + 1) << path;
        EXPECT_EQ(m_log.Count(std::string("找不到SkeletonDataAsset：") + path), calledMissing ? 1 : 0) << path;
    }
}

TEST_F(SmallWidgets, BulbsCrossFadeBetweenTwoLayersAndBreak) {
    Open(R"({"name": "Bulbs", "components": {"BigChangeColorComponent": {"SleSkeletonAnimation": ""},
      "SkeletonAnimation": {"data": {"type": "SkeletonData",
        "slots": {"1_bulb_on": {}, "1_bulb_middle": {}, "1_bulb_bottom": {}, "1_bulb_s": {}, "1_pole": {}, "1_pole_s": {}},
        "attachments": {"1_bulb_red": [0, 0, 100, 100], "1_bulb_blue": [0, 0, 200, 200]}}}}})");
    auto& bulbs = Get<BigChangeColorComponent>("Bulbs");
    auto& skeleton = *bulbs.SleSkeletonAnimation;
    bulbs.Init(1, "red");
    EXPECT_NEAR(skeleton.GetGeometry().GetBounds().size.x, 1, 0.001);
    // A change fades in the layer not in use and fades out the other. The first goes from "on" to
    // "middle" and the second back, so "on" is at 0 and then at 1 again.
    bulbs.ChangeColor("blue");
    Seconds(1);
    EXPECT_EQ(skeleton.SlotColor("1_bulb_on").a, 0);
    bulbs.ChangeColor("red");
    Seconds(1);
    EXPECT_EQ(skeleton.SlotColor("1_bulb_on").a, 1);
    EXPECT_EQ(skeleton.SlotColor("1_bulb_middle").a, 0);
    // Counts bulbs from 0, while the slot names start at 1.
    bulbs.Broken(0);
    EXPECT_EQ(skeleton.GetGeometry().GetBounds().size.x, 0);
}

TEST_F(SmallWidgets, EffectsAndAdaptorsActByThemselves) {
    Open(R"({"name": "Glow", "components": {"RectTransform": {}, "Gradient": {}, "FlowLight": {"Duration": 2},
          "Image": {"material": {"type": "Material"}},
          "SpriteImgAnm": {"m_frames": [{"type": "Sprite"}, {"type": "Sprite"}], "PlayAwake": true, "ActionFrame": 1}}},
        {"name": "Back", "components": {"RectTransform": {"sizeDelta": [720, 1440]}, "BgScreenFit": {}, "ScaleFit": {}}},
        {"name": "Veil", "components": {"RectTransform": {"sizeDelta": [900, 900]}, "RectMask": {}, "Gradient": {}}})");
    auto& frames = Get<SpriteImgAnm>("Glow");
    int actions = 0;
    std::vector<bool> isShownAtAction;
    // Added after Open, so events raised while the form opened are not counted. The first of the
    // three comes before frame 1 is on show, the later two with it.
    frames.m_frameEvent.Add([&] {
        ++actions;
        isShownAtAction.push_back(Get<engine::Image>("Glow").GetSprite() == frames.m_frames[1]);
    });
    frames.Play();
    Frames(12);
    EXPECT_EQ(actions, 3);
    EXPECT_THAT(isShownAtAction, testing::ElementsAre(false, true, true));
    EXPECT_EQ(Get<engine::Image>("Glow").GetSprite(), frames.m_frames[1]);
    EXPECT_EQ(Get<engine::Image>("Glow").GetMaterial()->GetFloat("_LightInterval"), 2.5f);
    EXPECT_NEAR(glm::distance(RectOf("Back").SizeDelta(), Vector2(720, 1440)), 0, 0.01);
    EXPECT_EQ(RectOf("Back").LocalScale(), Vector3(1));

    Get<RectMask>("Veil").SetTarget(RectOf("Glow"));
    const engine::Geometry& veil = Get<RectMask>("Veil").GetGeometry();
    // The mask is a frame around its target: four sides of two triangles each make 24 indices.
    // Vertex 4 is a corner of the hole, 0.05 short of 50 on both axes.
    ASSERT_EQ(veil.indices.size(), 24u);
    EXPECT_NEAR(glm::distance(veil.vertices[4].position, Vector3(-49.95f, 49.95f, 0)), 0, 0.01);
    EXPECT_EQ(veil.vertices[0].color, Color());
    EXPECT_EQ(veil.vertices[3].color.r, 0);
}

TEST(Gradient, MixesColoursOfAByteAChannel) {
    const Color32 black{0, 0, 0, 255}, white;
    // Lerp cuts the fraction, 127.5 to 127 and 63.75 to 63, and clamps the share, so 2 gives the
    // second colour.
    EXPECT_EQ(Color32::Lerp(black, white, 0.5f), (Color32{127, 127, 127, 255}));
    EXPECT_EQ(Color32::Lerp(black, white, 0.25f), (Color32{63, 63, 63, 255}));
    EXPECT_EQ(Color32::Lerp(black, white, 2), white);
    Gradient gradient;
    gradient.SetTopColor2({1, 0.5f, 0, 1});
    // A channel set from a float is rounded instead: 0.5 x 255 = 127.5 becomes 128.
    EXPECT_EQ(gradient.topColor, (Color32{255, 128, 0, 255}));
    EXPECT_EQ(gradient.bottomColor2(), Color(0, 0, 0, 1));
}

TEST_F(SmallWidgets, ALinkIsFoundUnderItsOwnGlyphsOnly) {
    const auto layout =
        engine::LayOutText(R"(a<link="http://127.0.0.1/A/Rather/Long/Address">b</link>c)", {}, {0, 0, 99, 99});
    // Only a, b and c become glyphs; the tags take none. One unit beyond a glyph's position is
    // inside its box.
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.LinkAt(layout.glyphs[1].position + 1.f), "http://127.0.0.1/A/Rather/Long/Address");
    EXPECT_EQ(layout.LinkAt(layout.glyphs[2].position + 1.f), std::nullopt);
}

TEST_F(SmallWidgets, ScriptsKnowAssetPathsAndFormNames) {
    Boot();
    // Task icons 10 and 11 sit on the two sides of a limit. Story folders cut the last digit to 0
    // and pad to four, behind the sign: 234 gives 0230, -15 gives -0010. The last case changes
    // AnimTip, so it must follow the one that reads its first value; it names `native` again
    // because the loop adds the prefix only in front.
    const std::pair<const char*, const char*> cases[] = {
        {"PathMapper.getTaskIconByName('a_b_10')", "Texture/TaskIcons/Base/a_b_10"},
        {"PathMapper.getTaskIconByName('a_b_11')", "Texture/TaskIcons/Addition/a_b_11"},
        {"PathMapper.getTaskIconByName(null)", ""},
        {"PathMapper.getPhotoIconByName('a')", "Texture/TaskPhotoIcons/Photo001/a"},
        {"PathMapper.getPhotoSpineByName('a_b_10006_c')", "Spine/PhotoSpines/Photo002/a_b_10006_c"},
        {"PathMapper.getPhotoSpineByName('a_b_10006')", ""},
        {"PathMapper.getStoryBackgroundByName('BG234')", "Spine/StorySpines/Story0230/BG234_SkeletonData"},
        {"PathMapper.getPhotoIconByName('a_9991')", "Texture/TaskPhotoIcons/Photo-001/a_9991"},
        {"PathMapper.getStoryBackgroundByName('BG-15')", "Spine/StorySpines/Story-0010/BG-15_SkeletonData"},
        {"UIModuleEnum.UISubSuitsPackage", "UITask/Handbook/UISubSuitsPackage"},
        {"UIModuleEnum.UIAdsLovePackage", "UIAdsLovePackage"},
        {"UIModuleEnum.AnimTip", "AnimTip"},
        {"UIModuleEnum.AnimTip = 'Tips/AnimTip', native.UIModuleEnum.AnimTip", "Tips/AnimTip"}};
    for (const auto& [expression, text] : cases) EXPECT_EQ(Eval(std::string("native.") + expression), text);
}

TEST_F(SmallWidgets, BulbsWithoutLayersRefuseAColourChange) {
    Open(R"({"name": "Bulbs", "components": {"BigChangeColorComponent": {"SleSkeletonAnimation": "", "pos": []},
      "SkeletonAnimation": {"data": {"type": "SkeletonData", "slots": {"1_bulb_on": {}, "1_bulb_middle": {},
        "1_bulb_bottom": {}}, "attachments": {"1_bulb_red": [0, 0, 100, 100]}}}}})");
    auto& bulbs = Get<BigChangeColorComponent>("Bulbs");
    bulbs.Init(1, "red");
    // Init goes through without the layers; it is the change that throws, even to the colour
    // already set.
    EXPECT_THROW(bulbs.ChangeColor("red"), Error);
}

TEST_F(SmallWidgets, ALinkInAMeshTextOpensThroughTheCameraThatSawTheClick) {
    const Journal journal{m_data / "journal"};
    // The journal has to be in the options before Open brings the form up.
    m_options.journal = journal.File();
    Open(R"({"name": "Link", "components": {"RectTransform": {"sizeDelta": [300, 100]}, "MeshText": {"wrap": true,
      "text": "<link=\"http://127.0.0.1/Help\">)" +
         std::string(200, 'H') + R"(</link>"}, "MeshTextLinkClick": {"text": ""}}})");
    // The tap must land on a glyph of the link, which is why 200 wrapped letters fill the
    // rectangle.
    Tap(Node("Link"));
    EXPECT_THAT(journal.Calls("system"), ElementsAre(R"(OpenUrl["http://127.0.0.1/Help"])"));
}

}  // namespace
}  // namespace brannock::ui
