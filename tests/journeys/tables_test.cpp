/*
 * Gives the client a small set of tables and reads them back through the script interface: rows,
 * conditions, texts in several languages and a few numeric helpers. The fixture writes the tables
 * into the overlay before each test, so every run sees the same rows. The language and the
 * nickname are kept in the data folder and so carry over between the runs of a test.
 */
#include "support/tables.h"

#include "support/journey.h"

namespace brannock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TablesJourney : public Journey {
protected:
    TablesJourney() {
        // "Scores" borrows the layout of another table. Its ids are deliberately out of order, so
        // file order and id order can be told apart.
        WriteSampleTables(m_overlay.Root(), R"({
            "ConfElement": [{"id": 905, "name": "crate", "elementSize": [1, 2, 0.5], "weight": 1.5, "icon": null}],
            "Scores": {"layout": "ConfPRExpectedScore",
                       "rows": [{"id": 9, "Score": 5}, {"id": 4, "Score": 7}, {"id": 6, "Score": 1}]},
            "ConfRole": [{"id": "907", "Name": "name_907"}],
            "ConfLanguage": [{"id": "name_907", "EN": "Alder", "CHA": "桤木"}, {"id": "Time_Day", "EN": "sleeps"}],
            "ConfLanguageTask": [{"id": "task_907", "EN": "[c_907] waves to [p_0]", "CHA": "[c_907]挥手"}]})");
    }
};

TEST_F(TablesJourney, AScriptReadsRowsByIdWholeAndByCondition) {
    // Stands where the client keeps its own copy of the database; the reads below succeed only if
    // this one is not used.
    m_data.Write("ConfData.bytes", "a damaged copy from an earlier run");
    // Clearing the array of one read must not show in the next, so each read returns its own
    // buffer. A cell changed in a view stays changed there, but a new read still gives 'crate'.
    // The whole table comes in file order, 9,4,6; the condition drops id 6, whose score is 1, and
    // gives 4,9. An unknown id yields null, an unknown table an empty one, and a boolean key an
    // exception.
    EXPECT_THAT(Lines(R"(
        const tables = native.TSConfigExtension;
        const read = () => tables.GetDataRowByUniqueID('ConfElement', 905).RowDatas;
        new Float32Array(read()[5]).fill(0);
        const cells = read();
        print(typeof cells[0], cells[1], [...new Float32Array(cells[5])].join(), cells[8], cells[9] === null);
        const view = tables.GetDataRowByUniqueID('ConfElement', 905);
        view.RowDatas[1] = 'box';
        print(view.RowDatas[1], view.RowDatas === view.RowDatas, read()[1]);

        const ids = rows => [...rows].map(row => row.RowDatas[0]).join();
        print(ids(tables.GetDataTableAll('Scores')), ids(tables.GetDataRowsBySqlCondition('Scores', 'Score > 2')));
        print(tables.GetDataRowByUniqueID('Scores', '5') === null, tables.GetDataTableAll('Absent').Count,
              new native.TSDataRowAdapter([7n, 'own']).RowDatas[1]);
        try { tables.GetDataRowByUniqueID('Scores', true); } catch (error) { print(error.message.split(',')[0]); })"),
                ElementsAre("bigint crate 1,2,0.5 1.5 true", "box true crate", "9,4,6 4,9", "true 0 own",
                            "主键类型不支持：Scores，主键类型：boolean"));
}

TEST_F(TablesJourney, AScriptGetsTextsWithNamesAndTheLanguageChoiceLasts) {
    // The text is printed before the language is set, so a choice shows only in the following run:
    // 2 at first, 4 from then on.
    const std::string script = R"(
        const texts = native.C_LanguageTool;
        print(texts.ReplaceNames(texts.Get('task_907')), '|', texts.Get('Time_Day'), texts.GetLangType());
        texts.SetLangType(native.LangType.DE);)";
    EXPECT_THAT(Lines(script), ElementsAre("Alder waves to Zeraru | sleeps 2"));
    Lines("native.TSDataExtensions.UserInfo().UserData.NickName = 'Wren';");
    // Language 4 is in force, but these rows have no text for it, so the default language's text
    // appears.
    EXPECT_THAT(Lines(script), ElementsAre("Alder waves to Wren | sleeps 4"));
    // Changing only the default now switches the texts to Chinese, while the stored choice remains
    // 4.
    m_overlay.Write("Settings/GameConfig.json", R"({"defaultLangType": "CHN"})");
    EXPECT_THAT(Lines(script), ElementsAre("桤木挥手 | 天 4"));
}

TEST_F(TablesJourney, EveryNameTokenIsReplacedAfterALongerName) {
    // The name has 11 letters and its token 5 characters, so each replacement moves the rest of
    // the text; the search must still find the later tokens. "[p0]" has no separator and stays as
    // it is.
    EXPECT_THAT(Lines(R"(
        native.TSDataExtensions.UserInfo().UserData.NickName = 'Alexandrina';
        print(native.C_LanguageTool.ReplaceNames('[p:0][c:2][p:0][p0]'));)"),
                ElementsAre("AlexandrinaTobiasAlexandrina[p0]"));
}

// Without its tables the game has nothing to show.
TEST_F(TablesJourney, AShippedDatabaseThatIsDamagedEndsTheRun) {
    // 4096 letters x do not form the header SQLite expects, which produces the message looked for
    // in the log.
    m_overlay.Write("Assets/Brannock/Res/TableData/ConfData.bytes", std::string(4096, 'x'));
    Script("", "print('ran');");
    const auto result = Play();
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.lines, ElementsAre());
    EXPECT_THAT(result.log, testing::ContainsRegex("brannock: Cannot open '.*ConfData.bytes': file is not a database"));
}

TEST_F(TablesJourney, TheUtilitiesPickTheirOverloads) {
    // 9007199254740993 is 2^53 + 1, which a script number cannot hold, so its last digit proves
    // the BigInt path. Weight 0 is never drawn from [0, 3], which leaves index 1; if all weights
    // are 0, the last key, 8, is returned. Next(4, 5) excludes its upper bound. Rounding to
    // minutes absorbs the moment that passes between the two clock readings.
    EXPECT_THAT(Lines(R"(
        const utils = native.Utils;
        print(utils.FormatNumber(123456789), utils.FormatNumber(1234.5), utils.FormatNumber(9007199254740993n));
        print(utils.RandomByWeight([0, 3]), utils.RandomByWeight(new Map([[7, 0], [8, 0]])), utils.Random.Next(4, 5));
        print(Math.round(utils.Countdown(utils.TotalSeconds() + 3600n) / 60),
              Math.round(utils.Countdown(utils.ParseTimeFromNow(60))));
        print(utils.DicToListInt2(new Map([[3, 4]])).get(0).ToString());)"),
                ElementsAre("123,456,789 1,235 9,007,199,254,740,993", "1 8 4", "60 60", "field1: 3, field2: 4"));
}

}  // namespace
}  // namespace brannock
