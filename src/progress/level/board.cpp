/*
 * Loads the puzzle board's sprites into dictionaries by number and lays out the anchor objects
 * that the board's pieces are placed by. Scripts first call the two initializers, after which the
 * setters only look sprites up and never load. The layout half works on scene objects found by
 * name: a shared grid base finds the corner anchor and places columns, and two adjusters differ in
 * grid size and in how they space the rows.
 */
#include "progress/level/board.h"

#include "base/reflection/type_registry.h"
#include "core/resources/resource_extensions.h"
#include "core/utils/scene_object_util.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"

namespace brannock::progress {
namespace {

using core::ResourceExtensions::LoadSprite;
using engine::SpriteRenderer;
using engine::Transform;
// A sprite that failed to load is there as null.
using Sprites = OrderedMap<int, Ref<engine::Sprite>>;

constexpr std::string_view DecoratorSpritePathPrefix = "Assets/Brannock/Res/Sprites/levelSprites/";
constexpr std::string_view BulbObs = "Assets/Brannock/Res/Sprites/elements/obstacles/";
constexpr std::string_view ElementsPathPre = "Assets/Brannock/Res/Sprites/elements/pieceprop/";
constexpr std::array elementColor = {"red", "yellow", "blue", "green", "violet", "orange"};
constexpr std::array elementType = {"normal", "rocket_h", "rocket_v", "boom", "perfume"};
constexpr int kLargestMask = 15;

Sprites ChessboardDecoratorSpriteDict, BulbSpriteDict, elementSprite;

// A file that the resources lack must not keep the rest of the board from loading.
Ref<engine::Sprite> LoadOrNull(const std::string& path) {
    Ref<engine::Sprite> sprite;
    if (!Guarded([&] { sprite = LoadSprite(path); })) Log::Error("找不到Sprite：" + path);
    return sprite;
}

// Masks run from 1 to 15 and name the files, so mask 3 loads "3.png" from the folder. Mask 0 has
// no sprite, because SetMask hides the object for it.
void LoadMasks(Sprites& sprites, std::string_view folder) {
    for (int mask = 1; mask <= kLargestMask; ++mask)
        sprites.Add(mask, LoadOrNull(fmt::format("{}{}.png", folder, mask)));
}

void InitializeLevelChessboardHelper() {
    // This one test guards the element sprites as well, since both are filled in the same call.
    // Failed loads are stored as null entries, so the dictionary is no longer empty afterwards and
    // a second call does not retry them.
    if (!ChessboardDecoratorSpriteDict.empty()) return;
    LoadMasks(ChessboardDecoratorSpriteDict, DecoratorSpritePathPrefix);
    for (int color = 0; color < std::ssize(elementColor); ++color) {
        for (int type = 0; type < std::ssize(elementType); ++type) {
            // The key holds the color in the hundreds and the type in the tens, both by array
            // position. Blue is at 2 and rocket_v at 2, so "blue_rocket_v.png" gets 100 * 3 + 10 *
            // 2 = 320. Reordering either array changes the keys that scripts must pass.
            elementSprite.Add(
                100 * (color + 1) + 10 * type,
                LoadOrNull(fmt::format("{}{}_{}.png", ElementsPathPre, elementColor[color], elementType[type])));
        }
    }
}

void InitializeLevelBulbHelper() {
    if (BulbSpriteDict.empty()) LoadMasks(BulbSpriteDict, BulbObs);
}

// The dictionary is a template argument so that each instance is a plain function of renderer and
// key, ready to be bound by name.
template <Sprites& kSprites>
void SetSprite(SpriteRenderer& renderer, int key) {
    // An unknown key leaves the renderer's present sprite, while a known key whose file failed to
    // load sets null.
    if (const auto* sprite = kSprites.Find(key)) renderer.SetSprite(*sprite);
}

template <Sprites& kSprites>
void SetMask(SpriteRenderer& renderer, int mask) {
    // A mask of 0 or less hides the object and keeps its old sprite, as no entry exists for it.
    renderer.GetSceneObject().SetActive(mask > 0);
    SetSprite<kSprites>(renderer, mask);
}

// Under its object lie the rows "row_0" and on, and under each the anchors "col0" and on. Sizes are in hundredths.
struct AnchorGrid : engine::Behaviour {
    explicit AnchorGrid(float cell) : ELEMENT_CELL_X(cell), ELEMENT_CELL_Y(cell) {}

    Transform& Row(int row) const { return *GetTransform().Find(fmt::format("row_{0}", row)); }
    Transform& Anchor(int row, int column) const { return *Row(row).Find(fmt::format("col{0}", column)); }
    // With a cell of 70, column 3 lies 70 / 100 * 3 = 2.1 units from column 0.
    float ColumnOffset(int column) const { return ELEMENT_CELL_X / 100 * static_cast<float>(column); }
    // Takes the corner, the first row and the root that the layout measures from.
    void FindAnchors() {
        m_topLeftTransform = GetTransform().Find("row_0/col0");
        m_firstRowTransfrom = GetTransform().Find("row_0");
        m_chessboardRootTransfrom = &GetTransform();
        // Both adjusters read these transforms right after this call, so a wrongly named hierarchy
        // stops here before anything is moved.
        if (!m_topLeftTransform || !m_firstRowTransfrom) throw Error(ErrorKind::NullReference, "row_0/col0");
    }
    // Needs FindAnchors first. Every row is aligned to the local x of row_0/col0; that corner gets
    // offset 0 and so keeps its own x, which makes repeated runs give the same layout.
    void PlaceColumn(int row, int column) const {
        core::SceneObjectUtil::SetLocalX(Anchor(row, column),
                                         m_topLeftTransform->LocalPosition().x + ColumnOffset(column));
    }
    void DropReferences() override { m_topLeftTransform = m_chessboardRootTransfrom = m_firstRowTransfrom = nullptr; }

    float ELEMENT_CELL_X, ELEMENT_CELL_Y;
    Ref<Transform> m_topLeftTransform, m_chessboardRootTransfrom, m_firstRowTransfrom;
};

struct LevelAnchorAdjuster : AnchorGrid {
    static constexpr int ROW_COUNT = 11, COL_COUNT = 9;
    static constexpr float kMarkerRowStep = 1.44f;

    LevelAnchorAdjuster() : AnchorGrid(70) {}

    void Set() {
        FindAnchors();
        // Rows must go from top to bottom, because each one is placed from the position of the row
        // above.
        for (int row = 0; row < ROW_COUNT; ++row) AdjuestRowAnchor(row);
    }

    void AdjuestRowAnchor(int row) const {
        if (row > 0) {
            const Vector3 above = Row(row - 1).LocalPosition();
            // With the default sizes each row lies 0.7 - 0.3 = 0.4 below the one above, so a
            // larger ROW_SPACING moves rows closer together. The x is taken over from the row
            // above and z stays the row's own.
            Row(row).SetLocalPosition(
                {above.x, above.y - ELEMENT_CELL_Y / 100 + ROW_SPACING / 100, Row(row).LocalPosition().z});
        }
        for (int column = 0; column < COL_COUNT; ++column) {
            PlaceColumn(row, column);
            core::SceneObjectUtil::SetLocalY(Anchor(row, column), 0);
        }
    }

    // Adds 99 copies of the marker under the parent, and another 99 if called again. It uses
    // neither the anchors nor ROW_SPACING: the cell "2,3" lands at x 2.1 and y -2.88.
    void AddCell() const {
        for (int row = 0; row < ROW_COUNT; ++row) {
            for (int column = 0; column < COL_COUNT; ++column) {
                const Ref<engine::SceneObject> cell = Instantiate(*marker, parent);
                cell->SetName(fmt::format("{0},{1}", row, column));
                cell->GetTransform().SetLocalPosition(
                    {ColumnOffset(column), -kMarkerRowStep * static_cast<float>(row), 0});
            }
        }
    }

    float ROW_SPACING = 30;
    Ref<engine::SceneObject> marker;
    Ref<Transform> parent;
};

// One row and one column more than LevelAnchorAdjuster, with square cells of 1.44 units.
struct LevelCellBorderAnchorAdjuster : AnchorGrid {
    static constexpr int ROW_COUNT = 12, COL_COUNT = 10;

    LevelCellBorderAnchorAdjuster() : AnchorGrid(144) {}

    void Set() {
        FindAnchors();
        const float firstRowY = m_firstRowTransfrom->LocalPosition().y;
        for (int row = 0; row < ROW_COUNT; ++row) {
            // Each row is measured from the first one and not from its neighbour, so rounding does
            // not add up: row 3 lies 4.32 below row 0. The x of the rows and the y of the anchors
            // are left as they are.
            core::SceneObjectUtil::SetLocalY(Row(row), firstRowY - ELEMENT_CELL_Y / 100 * static_cast<float>(row));
            for (int column = 0; column < COL_COUNT; ++column) PlaceColumn(row, column);
        }
    }
};

}  // namespace

void DescribeBoard(TypeRegistry& types) {
    types.Facade("LevelChessboardHelper")
        .Static("InitializeLevelChessboardHelper", &InitializeLevelChessboardHelper)
        .Static("InitializeLevelBulbHelper", &InitializeLevelBulbHelper)
        .Static("SetDecorator", &SetMask<ChessboardDecoratorSpriteDict>, {"renderer", "mask"})
        .Static("SetBulbObs", &SetMask<BulbSpriteDict>, {"renderer", "mask"})
        .Static("SetElementProfile", &SetSprite<elementSprite>, {"renderer", "key"});
    types.NativeClass<AnchorGrid, engine::Behaviour>("AnchorGrid")
        .Field("ELEMENT_CELL_X", &AnchorGrid::ELEMENT_CELL_X)
        .Field("ELEMENT_CELL_Y", &AnchorGrid::ELEMENT_CELL_Y);
    // The marker is bound as "template", a name that C++ reserves and a member cannot have.
    types.NativeClass<LevelAnchorAdjuster, AnchorGrid>("LevelAnchorAdjuster")
        .Field("ROW_SPACING", &LevelAnchorAdjuster::ROW_SPACING)
        .Field("template", &LevelAnchorAdjuster::marker)
        .Field("parent", &LevelAnchorAdjuster::parent)
        .Method("Set", &LevelAnchorAdjuster::Set)
        .Hidden()
        .Method("AddCell", &LevelAnchorAdjuster::AddCell)
        .Hidden();
    types.NativeClass<LevelCellBorderAnchorAdjuster, AnchorGrid>("LevelCellBorderAnchorAdjuster")
        .Method("Set", &LevelCellBorderAnchorAdjuster::Set)
        .Hidden();
}

}  // namespace brannock::progress
