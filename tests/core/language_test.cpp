#include "base/reflection/type_registry.h"
#include "core/language/language_tool.h"
#include "core/language/xml_localization_helper.h"
#include "core/utils/common_util.h"
#include "engine/prefs/prefs.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace brannock::core {
namespace {

class Language : public EngineTest {
    TestTables m_tables{R"({
        "ConfLanguage": [{"id": "Time_Day", "EN": "days", "CHA": "天"}, {"id": "name_7", "EN": "Al"},
                         {"id": "name_8", "EN": "[c_7]"}, {"id": "name_2", "EN": "Alexandrina"},
                         {"id": "name_3", "EN": "[c_3][c_3]"}, {"id": "task_2", "EN": "misplaced"}],
        "ConfLanguageTask": [{"id": "task_bubble_1", "EN": "task"}],
        "ConfLanguagegSkinName": [{"id": "SkinName_1", "EN": "skin"}],
        "ConfLanguageBubble": [{"id": "bubble_task_1", "EN": "bubble"}],
        "ConfLanguageZeraru": [{"id": "zeraru_1", "EN": "own"}],
        "ConfLanguageDialog0": [{"id": "Dialog_12", "EN": "early"}],
        "ConfLanguageDialog1": [{"id": "Dialog_10012", "EN": "late"}],
        "ConfLanguageDialogLove3": [{"id": "Dialog_12", "EN": "love"}],
        "ConfLanguageRandomName": [{"id": "1", "EN": "Wren", "CHA": "雀"}, {"id": "2", "EN": "last"}],
        "ConfRole": [{"id": "2", "Name": "name_2"}, {"id": "3", "Name": "name_3"}, {"id": "7", "Name": "name_7"}, {"id": "8", "Name": "name_8"}, {"id": "9"}]})"};

    void SetUp() override { DescribeGameConfig(TypeRegistry::Instance()); }
};

TEST_F(Language, ThePrefixPicksTheTableAndTheBuildTheColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"task_bubble_1", "task"},      {"task_2", "task_2"},     {"SkinName_1", "skin"},
        {"bubble_task_1", "bubble"},    {"zeraru_1", "own"},      {"Dialog_12", "early"},
        {"Dialog_10012", "late"},       {"Dialog_20000", ""},     {"Dialog_x", ""},
        {"Dialog_ 12 ", "Dialog_ 12 "}, {"Dialog_12Dialog_", ""}, {"Story_1", ""},
        {"Time_Day", "days"},           {"it's", "it's"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(C_LanguageTool::Get(key), text);
    EXPECT_EQ(C_LanguageTool::Get("Dialog_12", "3"), "love");
    EXPECT_EQ(C_LanguageTool::Get("Dialog_12", "9"), "Dialog_12");
    EXPECT_EQ(C_LanguageTool::Get(std::nullopt), "");

    GameConfig::Instance().defaultLangType = LangType::CHN;
    EXPECT_EQ(C_LanguageTool::Get("Time_Day"), "天");
}

TEST_F(Language, ThePlayersChoiceIsStoredAndDecidesOnlyRandomNames) {
    C_LanguageTool::SetLangType(LangType::NONE);
    EXPECT_FALSE(engine::Prefs::HasKey("DefaultLang"));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(C_LanguageTool::GetRandomName(), "Wren");

    C_LanguageTool::SetLangType(LangType::CHN);
    EXPECT_EQ(engine::Prefs::GetInt("DefaultLang"), 3);
    EXPECT_EQ(C_LanguageTool::GetRandomName(), "雀");
    EXPECT_EQ(C_LanguageTool::Get("Time_Day"), "days");
}

TEST_F(Language, NameTokensAreReplacedFromTheEndAlsoInTheNamesTheyBring) {
    const std::pair<const char*, const char*> cases[] = {{"[c_7][c_7][c_7][c_7]", "AlAlAlAl"},
                                                         {"[p_0], [c_7] and [c：7]", "Zeraru, Al and Al"},
                                                         {"[c_7] [c_8]", "Al Al"},
                                                         {"[[c_7]] [", "[Al] ["},
                                                         {"[p0][p_1][c_9][c_404][x_7]", "[p0][p_1][c_9][c_404][x_7]"},
                                                         {"", ""}};
    for (const auto& [text, replaced] : cases) EXPECT_EQ(C_LanguageTool::ReplaceNames(text), replaced);
    EXPECT_EQ(C_LanguageTool::ReplaceNames("你[c_7][p_0][c_7]", 1), "你Al[p_0]Al");
    EXPECT_EQ(C_LanguageTool::ReplaceNames("[c_7]", 99), "Al");
}

TEST_F(Language, EveryNameTokenIsReplacedWhateverTheLengthOfTheNamesBeforeIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"[c:2][c:7][c:2][c7]", "AlexandrinaAlAlexandrina[c7]"},
        {"[c_2][c_2][c_7][c_2]", "AlexandrinaAlexandrinaAlAlexandrina"},
        {"[c_7]-[c_2]-[c_7]-[p_0]", "Al-Alexandrina-Al-Zeraru"},
        {"[c_8][c_8][c_7]", "AlAlAl"},
        // A name that holds its own token is not replaced in itself again.
        {"[c_3]+[c_3]", "[c_3][c_3]+[c_3][c_3]"}};
    for (const auto& [text, replaced] : cases) EXPECT_EQ(C_LanguageTool::ReplaceNames(text), replaced) << text;
    EXPECT_EQ(C_LanguageTool::ReplaceNames("[c_2][p_0][c_2][c_7]", 11), "AlexandrinaZeraruAlexandrina[c_7]");
}

TEST(Dictionaries, OnlyTheStringsOfTheLanguageAreReadAndTheFirstFaultEndsTheRead) {
    framework::LocalizationComponent localization;
    EXPECT_EQ(ErrorOf([&] { localization.ParseData("<Dictionaries/>"); }), ErrorKind::NullReference);
    localization.SetLocalizationHelper(MakeRef<XmlLocalizationHelper>());
    EXPECT_TRUE(localization.ParseData(R"(<Dictionaries>
        <Dictionary Language="German"><String Key="Quit" Value="Beenden"/></Dictionary>
        <Dictionary Language="English"><Note Key="Note" Value=""/><String Key="Quit" Value="Save &amp; quit"/></Dictionary>
    </Dictionaries>)"));
    EXPECT_EQ(localization.GetRawString("Quit"), "Save & quit");
    EXPECT_FALSE(localization.HasRawString("Note"));

    const std::string faults[] = {R"(<Dictionary><String Key="Any" Value="x"/></Dictionary>)",
                                  R"(<Dictionary Language="English"><String Key="Quit" Value="again"/></Dictionary>)",
                                  R"(<Dictionary Language="English"><String Key="Bare"/></Dictionary>)",
                                  R"(<Dictionary Language="English"><String Value="x"/></Dictionary>)",
                                  R"(<Dictionary Language="English"><String</Dictionary>)"};
    for (const std::string& fault : faults) {
        EXPECT_FALSE(localization.ParseData("<Dictionaries>" + fault + "</Dictionaries>")) << fault;
    }
    EXPECT_FALSE(localization.ParseData("<Other/>"));
    EXPECT_FALSE(localization.HasRawString("Any"));
    EXPECT_EQ(localization.GetRawString("Quit"), "Save & quit");
}

TEST_F(Language, ClockTextsShowTheTwoLargestUnits) {
    const std::tuple<int, const char*, const char*> cases[] = {{0, "00:00", "0s"},
                                                               {60, "01:00", "1m 0s"},
                                                               {3661, "01:01", "1h 1m"},
                                                               {86400, "24:00", "1d 0h"},
                                                               {86401, "2 days", "1d 0h"}};
    for (const auto& [seconds, clock, countdown] : cases) {
        EXPECT_EQ(CommonUtil::SecondToTimeFormat(seconds), clock);
        EXPECT_EQ(CommonUtil::SecondToTimeFormatActivity(seconds), countdown);
    }
}

}  // namespace
}  // namespace brannock::core
