/*
 * Checks that a style id is the skin id times 1000 plus an index, and that it splits back the same
 * way. The second half opens a preference store in the test's own data folder and checks that
 * settings read back, and that an absent key yields the caller's default.
 */
#include "data/player/data_transfer.h"
#include "data/player/player_prefs_component.h"
#include "support/engine_test.h"

namespace brannock::data {
namespace {

TEST(DataTransfer, PacksAnIndexIntoTheSkinIdWithoutChecks) {
    EXPECT_EQ(DataTransfer::SkinStyleId(12, 3), 12003);
    EXPECT_EQ(DataTransfer::SkinStyleId(12, 1000), 13000);
    // Division truncates towards zero, so -1 splits into skin 0 and index -1. An index of 1000
    // carries over: 12 and 1000 pack to 13000, which splits into 13 and 0.
    const struct { int styleId, skinId, index; } cases[] = {{12003, 12, 3}, {999, 0, 999}, {13000, 13, 0}, {-1, 0, -1}};
    for (const auto& [styleId, skinId, index] : cases) {
        const auto pair = DataTransfer::SkinIdAndIndex(styleId);
        EXPECT_EQ(std::pair(pair->field1, pair->field2), std::pair(skinId, index)) << styleId;
        EXPECT_EQ(DataTransfer::GetSkinId(styleId), skinId);
        EXPECT_EQ(DataTransfer::GetSkinIdx(styleId), index);
    }
}

class PlayerPrefs : public EngineTest {
protected:
    PlayerPrefs() { engine::Prefs::Open(m_data.Root() / "prefs.db"); }
};

TEST_F(PlayerPrefs, ReadsDefaultsAndStoresSwitchesAsNumbers) {
    EXPECT_FALSE(PlayerPrefsComponent::RemoveSetting("absent"));
    EXPECT_FALSE(PlayerPrefsComponent::HasSetting("absent"));
    EXPECT_TRUE(PlayerPrefsComponent::GetBool("absent", true));
    EXPECT_EQ(PlayerPrefsComponent::GetString("absent", "x"), "x");

    PlayerPrefsComponent::SetInt("two", 2);
    // Switches are stored as numbers, and a number other than 1 reads as on too.
    EXPECT_TRUE(PlayerPrefsComponent::GetBool("two"));
    PlayerPrefsComponent::SetBool("on", true);
    EXPECT_EQ(PlayerPrefsComponent::GetInt("on"), 1);
    EXPECT_TRUE(PlayerPrefsComponent::RemoveSetting("on"));
    EXPECT_FALSE(PlayerPrefsComponent::HasSetting("on"));
}

}  // namespace
}  // namespace brannock::data
