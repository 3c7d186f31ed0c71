/*
 * Feeds small dictionary documents to one LocalizationComponent in turn and checks what each
 * leaves behind. The component is shared through the whole test, so the last check also shows that
 * the refused documents left the first one's string alone.
 */
#include "framework/localization_component.h"
#include "support/checks.h"

namespace brannock::framework {
namespace {

TEST(Localization, ReadsOnlyTheStringsOfItsLanguage) {
    LocalizationComponent localization;
    EXPECT_TRUE(localization.ParseData(R"(<Dictionaries>
        <Dictionary Language="German"><String Key="Quit" Value="Beenden"/></Dictionary>
        <Dictionary Language="English"><Note Key="Note" Value=""/><String Key="Quit" Value="Save &amp; quit"/></Dictionary>
    </Dictionaries>)"));
    EXPECT_EQ(localization.GetRawString("Quit"), "Save & quit");
    EXPECT_FALSE(localization.HasRawString("Note"));
    // A dictionary without a Language parses, but its strings are not taken.
    EXPECT_TRUE(localization.ParseData(
        R"(<Dictionaries><Dictionary><String Key="Any" Value="x"/></Dictionary></Dictionaries>)"));
    EXPECT_FALSE(localization.HasRawString("Any"));

    // Refused in turn for a key already held, a missing Value and broken XML.
    for (const std::string entry : {R"(<String Key="Quit" Value="again"/>)", R"(<String Key="Bare"/>)", "<String"}) {
        EXPECT_FALSE(localization.ParseData(R"(<Dictionaries><Dictionary Language="English">)" + entry +
                                            "</Dictionary></Dictionaries>"));
    }
    EXPECT_FALSE(localization.ParseData("<Other/>"));
    EXPECT_EQ(localization.GetRawString("Quit"), "Save & quit");
}

}  // namespace
}  // namespace brannock::framework
