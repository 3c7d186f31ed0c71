/*
 * Drives widgets through native.TSUIComponentExtension and checks what a script hears and reads
 * back as frames go by. Make opens the widgets and sets up script globals; Walk then runs scripts
 * and frames, and compares the callbacks heard and a reading with one string. Steps build on one
 * another, since widget and globals stay as the step before left them. At 64 frames a second, a
 * clip of 16 units in 0.25 s moves one unit a frame.
 */
#include "engine/animation/particles.h"
#include "engine/input/input.h"
#include "form_fixture.h"

namespace brannock {
namespace {

// Every clip moves its object along x, one unit in each of its frames.
constexpr const char* kWidgets = R"(
  {"name": "Name", "components": {"RectTransform": {}, "Image": {},
    "InputField": {"textComponent": "Label", "characterLimit": 4}},
    "children": [{"name": "Label", "components": {"RectTransform": {}, "Text": {}}}]},
  {"name": "Box", "components": {"OnAnimationClipOverCallBack": {}, "Animator": {"controller": {"layers": [{"states": {
    "shut": {"transitions": [{"to": "open", "parameter": "go"}, {"to": "far", "parameter": "step", "value": 3}]},
    "open": {"clip": {"tracks": [{"field": "position", "keys": [[0, 0, 0, 0], [0.25, 16, 0, 0]]}], "events": [
      {"time": 0.1, "function": "OnKeyFrameCallBack", "intParameter": 4, "stringParameter": "creak"},
      {"time": 0.25, "function": "OnAnimationOverCallBack"}]}},
    "far": {"clip": {"tracks": [{"field": "position", "keys": [[0, 100, 0, 0], [1, 164, 0, 0]]}]}}}}]}}}},
  {"name": "Film", "components": {"OnAnimationClipOverCallBack": {}, "PlayableDirector": {"timeline": {
    "tracks": [{"field": "position", "keys": [[0, 0, 0, 0], [0.5, 32, 0, 0]]}], "events": [
      {"time": 0.125, "function": "OnKeyFrameCallBack", "intParameter": 1, "stringParameter": "cue"},
      {"time": 0.5, "function": "OnAnimationOverCallBack"}]}}}},
  {"name": "Sparks", "components": {"RectTransform": {}, "UIParticle": {},
    "ParticleSystem": {"playOnAwake": false, "burst": 5, "rate": 0, "duration": 0.25, "lifetime": 0.5}}},
  {"name": "List", "components": {"RectTransform": {}, "ScrollRect": {}}})";

class UiPlayback : public FormTest {
protected:
    // Runs the script and then the frames, after which what was heard and the reading must come to `expected`.
    struct Step {
        const char* script;
        int frames;
        const char* expected;
    };

    // Declares its variables with `var` because later Eval calls use them. The doubled braces are
    // for fmt, which fills the single pairs: INPUT gives ui.GAME_INPUT. A listener called with
    // another id writes 'stranger', so a wrong sender fails the comparison.
    void Make(const char* kind, const char* path) {
        Open(kWidgets);
        Eval(fmt::format(R"(
            var ui = native.TSUIComponentExtension, heard = [];
            var id = ui.Make(native.SceneObject.Find('Form'), ui.GAME_{}, '{}'), node = ui.GetUIComponentSceneObject(id);
            var hear = name => (from, ...args) => {{ heard.push([from == id ? name : 'stranger', ...args].join(' ')); }};
            var x = () => Math.round(node.Transform.LocalPosition.x);)",
                         kind, path));
    }

    void Walk(const std::string& reading, std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            Eval(step.script);
            Frames(step.frames);
            // splice(0) empties the list, so a step sees only its own callbacks; they come before
            // the reading, as in `stopped,0,0,32`.
            EXPECT_EQ(Eval("[...heard.splice(0), " + reading + "].join()"), step.expected) << step.script;
        }
    }
};

TEST_F(UiPlayback, AnInputFieldReportsChangesAndTheEndOfEditing) {
    Make("INPUT", "Name");
    Eval(
        "var changed = hear('changed'); ui.AddOnTextChangedCallback(id, changed); ui.AddOnEndEditCallBack(id, "
        "hear('end'))");
    Tap(Node("Name"));
    // With characterLimit at 4, 'too long' is cut to 'too ', blank included. Typing reports once a
    // character, and the newline ends the editing. The setter calls back within the script, hence
    // 0 frames.
    Walk("ui.GetInputText(id)", {{"native.Input.TypeText('a花')", 2, "changed a,changed a花,a花"},
                                 {"native.Input.TypeText('\\b\\n')", 2, "changed a,end a,a"},
                                 {"ui.SetInputText(id, 'too long')", 0, "changed too ,too "},
                                 {"ui.RemoveOnTextChangedCallback(id, changed); ui.SetInputText(id, null)", 0, ""}});
    // Starts a second edit, which is cut short when the node goes inactive; with the listeners
    // removed, no `end` may be heard.
    Tap(Node("Name"));
    Walk("ui.GetInputTextComponent(id).Name",
         {{"ui.RemoveAllInputEventListeners(id); node.SetActive(false)", 1, "Label"}});
}

TEST_F(UiPlayback, AFormOutlivesTheObjectsOfItsInputFieldAndScrollRect) {
    Open(kWidgets);
    Eval(R"(var ui = native.TSUIComponentExtension, form = ui.Make(native.SceneObject.Find('Form'), 1000, '');
            ui.Destroy(ui.Make(form, ui.GAME_INPUT, 'Name'));
            ui.Destroy(ui.Make(form, ui.GAME_SCROLLRECT, 'List'));)");
    // Lets the two components go before the form is destroyed, so that the form meets them already
    // gone.
    Frames(1);
    EXPECT_EQ(Eval("try { ui.Destroy(form); 'destroyed' } catch (e) { e.message }"), "destroyed");
}

// 'shut' has no clip, so x stays at 9 until 'step' is 3; the value 2 does not lead to 'far'.
// Reactivating the object puts the animator back into 'shut', from where 'go' starts 'open' at 0.
TEST_F(UiPlayback, AnAnimatorFollowsItsParametersAndRelaysItsEvents) {
    Make("ANIMATOR", "Box");
    Eval("ui.SetOnAnimatorOverCallBack(id, hear('over')); ui.SetAnimatorKeyFrameCallBack(id, hear('key'))");
    // Playing the state that already runs does not restart it: 8 + 12 frames pass the end at 16
    // and bring only `over`. PlayCurrentAnimation does restart, even from disabled. The start at
    // 0.5 is a share of the clip: half of 16, and one frame more, is 9.
    Walk("x()", {{"ui.SetTrigger(id, 'go')", 8, "key 4 creak,8"},
                 {"ui.PlayAnimator(id, 'open')", 12, "over,16"},
                 {"ui.SetEnable(id, false); ui.PlayCurrentAnimation(id)", 2, "2"},
                 {"ui.UpdateAnimator(id, 1)", 0, "key 4 creak,over,16"},
                 {"ui.PlayAnimator(id, 'open', 0, 0.5)", 1, "9"},
                 {"ui.PlayAnimator(id, 'shut'); ui.SetIngeger(id, 'step', 2)", 2, "9"},
                 {"ui.SetIngeger(id, 'step', 3)", 2, "102"},
                 {"ui.SetLayerWeight(id, 0, 0)", 2, "102"},
                 {"ui.SetLayerWeight(id, 0, 1); ui.CrossFade(id, 'open', 0.125)", 8, "key 4 creak,8"},
                 {"node.SetActive(false); node.SetActive(true); ui.SetBool(id, 'go', true)", 3, "3"}});
}

TEST_F(UiPlayback, ATimelineIsScrubbedAndSpedUpAndSaysWhenItStops) {
    Make("TIMELINE", "Film");
    Eval(R"(var stopped = hear('stopped');
            ui.AddTimeLineStoppedCallback(id, stopped);
            ui.SetOnTimeLineOverCallBack(id, hear('over'));
            ui.SetTimeLineKeyFrameCallBack(id, hear('key'));)");
    EXPECT_EQ(Eval("ui.GetDuration(id)"), "0.5");
    // At speed 2, 8 frames cover the 16 units left. Stopping puts state and time back to 0 but
    // leaves the object at 32. The jump to 99 s brings `stopped` without `over`, as the event
    // jumped across is not sent.
    Walk("ui.GetState(id), ui.GetTime(id), x()",
         {{"ui.PlayTimeLine(id)", 16, "key 1 cue,1,0.25,16"},
          {"ui.SetSpeed(id, 2)", 8, "over,stopped,0,0,32"},
          {"ui.SetSpeed(id, 1); ui.SetTime(id, 0.25); ui.PlayTimeLine(id)", 8, "1,0.375,24"},
          {"ui.SetTime(id, 99)", 1, "stopped,0,0,32"},
          {"ui.RemoveTimeLineStoppedCallback(id, stopped); ui.PlayTimeLine(id)", 40, "key 1 cue,over,0,0,32"}});
}

// The widget plays on after its component is gone, and the scripts still hear it under the id that they knew.
TEST_F(UiPlayback, ATimelineOutlivesItsComponentAndReportsTheOldId) {
    Make("TIMELINE", "Film");
    Eval("ui.AddTimeLineStoppedCallback(id, hear('stopped')); ui.Destroy(id)");
    Walk("''", {{"node.GetComponent('PlayableDirector').Play()", 40, "stopped,"}});
}

TEST_F(UiPlayback, ParticlesPlayPauseAndClear) {
    Make("PARTICLE", "Sparks");
    // The burst of 5 lives 0.5 s and rate 0 adds none. The pause of 1 s outlasts that lifetime and
    // loses none, and the next play resumes without a second burst. A stop keeps the living
    // particles until they die of age.
    const struct {
        const char* script;
        double seconds;
        size_t particles;
    } steps[] = {{"ui.PlayUIParticle(id)", 0.125, 5},
                 {"ui.PauseUIParticle(id)", 1, 5},
                 {"ui.PlayUIParticle(id)", 0.25, 5},
                 {"ui.ClearUIParticle(id)", 0.125, 0},
                 {"ui.PlayParticle(ui.Make(node, ui.GAME_PARTICLESYSTEM, ''))", 0.125, 5},
                 {"ui.StopUIParticle(id)", 0.125, 5},
                 {"", 0.5, 0}};
    for (const auto& [script, seconds, particles] : steps) {
        Eval(script);
        Seconds(seconds);
        EXPECT_EQ(Get<engine::ParticleSystem>("Sparks").Particles().size(), particles) << script;
    }
}

}  // namespace
}  // namespace brannock
