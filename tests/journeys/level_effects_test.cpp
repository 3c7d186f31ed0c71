/*
 * Scripts run in the game client dress board pieces and show level effects, and the lines they
 * print are compared with the expected ones. Prefabs and sprites are written into the overlay
 * before a script runs. The waits inside the script decide how far the effects have come when it
 * prints.
 */
#include "support/effect_templates.h"
#include "support/journey.h"

namespace brannock {
namespace {

using LevelEffects = Journey;

// The two prewarm requests get the ids -1 and -2 and both count as pending, the missing prefab
// too, until event 90001 brings the count to 0. The flight noted as 'hidden' is hidden after about
// 0.3 seconds and must still call back. Names are sorted before printing because the effects may
// end in a different order; a second call would show as a repeated name.
TEST_F(LevelEffects, EveryKindCallsBackOnceAlsoAfterOneWasHiddenInMidFlight) {
    m_overlay.Write("Assets/Fx.prefab", kEffectTemplate);
    m_overlay.Write("Assets/Brannock/Res/Sprites/elements/pieceprop/blue_rocket_v.png",
                    R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)");
    // The effect placed at (7, 7) straight after the hide must still be active at x 7 at the end,
    // so nothing left of the hidden flight may move it. The second CloseBottle names a bottle that
    // was closed before.
    EXPECT_THAT(
        Lines(R"(
        const fx = native.EntityExtension, board = native.LevelChessboardHelper, path = 'Assets/Fx.prefab';
        const cell = native.SceneObject.Create('Cell').AddComponent('SpriteRenderer');
        board.InitializeLevelChessboardHelper();
        board.SetElementProfile(cell, 320);
        board.SetDecorator(cell, 0);
        print(cell.Sprite.Name, cell.SceneObject.ActiveSelf);

        print(fx.PrewarmEffect(path), fx.PrewarmEffect('Assets/Missing.prefab'), fx.PreWarmCount());
        await event(90001);
        print(fx.PreWarmCount());

        const heard = [], note = name => () => heard.push(name), v = (x, y) => ({x, y, z: 0});
        const item = () => native.SceneObject.Create('Item'), target = item().Transform;
        target.Position = v(3, 4);
        await frames(2);
        fx.FlyEntityCommon(path, v(0, 0), v(9, 9), 1, 0, note('hidden'), null, null, 0);
        await seconds(0.3);
        fx.HideEffect('LevelEffect');
        const resting = client.Entity.GetEntity(fx.ShowEffect(path, 7, 7, 0, 60));

        fx.FlyEntityCommon(path, v(0, 0), v(9, 9), 1, 0, note('item'), null, null, 0);
        fx.ShowTrailEffect(path, 0, 0, 0, 1, 5, 5, 0, 0.5);
        fx.ShowCommonTrailEffect(path, v(0, 0), v(1, 1), 1, 0);
        fx.ShowTimingCollectionTrailEffect(path, 0, 0, 0, () => target.Position, 1, 0.5, note('flown'), note('lived'));
        fx.ShowLockOnEffect(path, 0, 0, 0, target, 3, 0.1, note('hit'));
        const bottle = fx.ShowBottleEffect(path, 0, 0, 0, 60);
        fx.FlyEntityByTrans(item().Transform, v(1, 1), 1, 1, 0, note('bar'));
        native.BezierTools.PlayBezier(item(), v(0, 0), v(5, 5), 1, 0, 0, 0, note('arc'));
        await frames(2);
        fx.CloseBottle(bottle);
        await seconds(4.1);
        fx.CloseBottle(bottle);
        print(heard.sort().join(), client.Entity.GetEntity(bottle), resting.SceneObject.ActiveSelf, resting.Transform.Position.x);)"),
        testing::ElementsAre("blue_rocket_v false", "-1 -2 2", "0", "arc,bar,flown,hidden,hit,item,lived null true 7"));
}

TEST_F(LevelEffects, ADamagedPieceSpriteCostsOnlyItsOwnPiece) {
    // The eight signature bytes are right but no image follows, so it is decoding that fails, not
    // finding the file. Red's sprite is printed without .Name because it is null.
    m_overlay.Write("Assets/Brannock/Res/Sprites/elements/pieceprop/red_normal.png", "\x89PNG\r\n\x1a\ngarbage");
    m_overlay.Write("Assets/Brannock/Res/Sprites/elements/pieceprop/blue_rocket_v.png",
                    R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)");
    EXPECT_THAT(Lines(R"(
        const board = native.LevelChessboardHelper;
        const red = native.SceneObject.Create('Red').AddComponent('SpriteRenderer');
        const blue = native.SceneObject.Create('Blue').AddComponent('SpriteRenderer');
        board.InitializeLevelChessboardHelper();
        board.SetElementProfile(red, 100);
        board.SetElementProfile(blue, 320);
        print(red.Sprite, blue.Sprite.Name);)"),
                testing::ElementsAre("null blue_rocket_v"));
}

}  // namespace
}  // namespace brannock
