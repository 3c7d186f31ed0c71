/*
 * Checks how the table classes read, keep and drop records, against small databases that each test
 * builds from JSON rows. A `TestTables` registers its database, after which `Get`, `GetAll` and
 * the constants read from it on demand. What they have read stays in the class until `reload`, so
 * a test that changes the table's name or its database has to say which reads come before that
 * call and which after. The last test is about the builder's own errors.
 */
#include "support/tables.h"
#include "tables/all_tables.h"
#include "tools/tables/database_builder.h"

namespace brannock::tables {
namespace {

using testing::ElementsAre;

// A record as a caller keeps it, past the expression that found it.
template <class Table, class Id>
typename Table::Record Kept(const Id& id) {
    // The conversion to a counted `Record` happens in this return, while what `Get` lent is still
    // there.
    return Table::Get(id);
}

// What `Get` lends may be used only where it was asked for; a name for it must be a `Record`, which is counted.
template <class Lent>
concept ReadableAsTemporary = requires(Lent&& lent) {
    // Never run: the concept asks whether this compiles on an expiring value.
    std::move(lent)->id;
    static_cast<bool>(std::move(lent));
};
template <class Lent>
concept ReadableByName = requires(const Lent& lent) {
    // Either way of reading is enough to make the concept true, so its negation below proves that
    // a named one allows neither.
    lent->id;
}
|| requires(const Lent& lent) { static_cast<bool>(lent); };
static_assert(ReadableAsTemporary<decltype(ConfTask::Get(1))>);
static_assert(!ReadableByName<decltype(ConfTask::Get(1))>);

TEST(Tables, EveryClassReadsItsTable) {
    std::vector<std::string> rows;
    // Each class gives one row: with an id where its layout has that column, else an empty one.
    AllTables::ForEach([&]<class T> {
        rows.push_back(std::string("\"") + NameOf<T> +
                       (requires { LayoutOf<T>::id; } ? R"(":[{"id":1}])" : R"(":[{}])"));
    });
    const TestTables database("{" + Join(rows, ",") + "}");

    const LogCapture log;
    size_t read = 0;
    AllTables::ForEach([&]<class T> {
        // A class of constants adds one for its load, a class of records the size of its list,
        // which is one row. The sum is therefore the number of classes, and a class that lost its
        // row would lower it.
        if constexpr (requires { T::LoadData(); }) {
            T::LoadData();
            ++read;
        } else {
            read += T::GetAll().size();
        }
    });
    EXPECT_EQ(read, 149);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST(Tables, DecodeEveryKindOfColumn) {
    // Columns left out show their defaults below: `isMoveable` is false and `RearTaskIDs` holds a
    // single 0. The constants have two rows, of which the first counts, so 0.1 is read and not 9.
    const TestTables database(R"({
        "ConfElement": [{"id": 1, "name": "a,b", "isFlyable": true, "elementSize": [1, 2, 0.5], "weight": 1.5}],
        "ConfRole": [{"id": "7", "RoleTask": ["a", "", "b"], "BubbleOffset": [12, 80.5]}],
        "ConfActorBubble": [{"id": 1, "rewards": ["1:5", "2:10"]}],
        "ConfTask": [{"id": 1, "Active": [3, 4]}],
        "Const_FavorDegree": [{"Box_Quality_Coefficient_4": 0.1}, {"Box_Quality_Coefficient_4": 9}]})");

    const ConfElement::Record element = ConfElement::Get(1);
    EXPECT_EQ(std::tie(element->name, element->isMoveable, element->isFlyable, element->elementSize, element->weight),
              std::tuple("a,b", false, true, Vector3(1, 2, 0.5f), 1.5f));
    EXPECT_THAT(ConfRole::Get("7")->RoleTask, ElementsAre("a", "", "b"));
    EXPECT_THAT(ConfRole::Get("7")->BubbleOffset, ElementsAre(12, 80.5f));
    EXPECT_EQ(ConfActorBubble::Get(1)->rewards, (PairList{{1, 5}, {2, 10}}));
    EXPECT_THAT(ConfTask::Get(1)->Active, ElementsAre(3, 4));
    EXPECT_THAT(ConfTask::Get(1)->RearTaskIDs, ElementsAre(0));
    EXPECT_EQ(Const_FavorDegree::Box_Quality_Coefficient_4(), 0.1);
}

TEST(Tables, TheFirstRecordOfAnIdStays) {
    const TestTables database(R"({"ConfTask": [{"id": 5}, {"id": 3, "Type": 4}, {"id": 3, "Type": 9}]})");
    // Looked up before the walk, so this record is already kept under id 5 when `GetAll` makes its
    // own for the same row. The look-ups go on giving the early one, and `all[0]` is another
    // object. For id 3 the walk comes first, and its first row, `all[1]`, wins over the row of
    // type 9.
    const ConfTask::Record early = ConfTask::Get(5);
    const auto& all = ConfTask::GetAll();
    ASSERT_EQ(all.size(), 3);
    EXPECT_NE(all[0], early);
    EXPECT_EQ(Kept<ConfTask>(5), early);
    EXPECT_EQ(Kept<ConfTask>(3), all[1]);
    // A search by condition makes a record of its own, even for a row that is already kept.
    EXPECT_NE(ConfTask::FindByCondition("Type='4'").at(0), all[1]);

    ConfTask::reload();
    // `all` refers to the class's own list, which the reload empties in place. `early` is counted
    // and so outlives it.
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(early->id, 5);
    EXPECT_NE(Kept<ConfTask>(5), early);
}

TEST(Tables, ASwitchedClassReadsTheVariantUnderItsOwnName) {
    const TestTables database(
        R"({"ConfChapter": [{"id": 1}], "ConfWinningStreak2": [{"id": 1}], "ConfGuideLevel": [{"id": 1}],
                                  "ConfChapter_2": {"layout": "ConfChapter", "rows": [{"id": 8}]}})");
    const LogCapture log;
    EXPECT_TRUE(Kept<ConfChapter>(1));
    ConfChapter::TABLE_NAME() = "ConfChapter_2";
    ConfChapter::reload();
    EXPECT_FALSE(Kept<ConfChapter>(1));
    // The miss is expected under the name ConfChapter, although the table read is ConfChapter_2.
    EXPECT_EQ(log.Count("数据表ConfChapter找不到id:1的数据"), 1);
    EXPECT_EQ(ConfChapter::GetAll().at(0)->id, 8);

    EXPECT_TRUE(Kept<ConfWinningStreak2>(1));
    EXPECT_FALSE(Kept<ConfWinningStreak3>(1));

    // The rows of this table end before column 1, which the class asks for, hence the out of range
    // message with a 1 below.
    ConfChapter::TABLE_NAME() = "ConfGuideLevel";
    ConfChapter::reload();
    // A row too short for the class is left out as one that cannot be read, as a damaged one is: an error that
    // escaped a look-up held the start.
    EXPECT_FALSE(Kept<ConfChapter>(1));
    EXPECT_EQ(log.Count("数据表ConfGuideLevel跳过一行无法读取的数据，id:1：获取数据越界:1"), 1);
}

TEST(Tables, TheTicketLimitsReadTheTableTheirNameHoldsAtEachCall) {
    const TestTables database(
        R"({"ConfTicketsLimit": [{"id": 1, "TicketsLimit": 5}], "ConfTicketMultiple": [{"id": 1}],
            "ConfTicketsLimit_0": {"layout": "ConfTicketsLimit", "rows": [{"id": 2, "TicketsLimit": 7}]}})");
    EXPECT_TRUE(Kept<ConfTicketsLimit>(1));
    // The second pass sets the same name and reloads again, and must find the same single row.
    for (int time = 0; time < 2; ++time) {
        ConfTicketsLimit::TABLE_NAME() = "ConfTicketsLimit_0";
        ConfTicketsLimit::reload();
        EXPECT_FALSE(Kept<ConfTicketsLimit>(1)) << time;
        EXPECT_EQ(ConfTicketsLimit::GetAll().size(), 1) << time;
    }
    const ConfTicketsLimit::Record limit = ConfTicketsLimit::Get(2);
    EXPECT_EQ(limit->TicketsLimit, 7);
    EXPECT_THAT(limit->levelInterval, ElementsAre(0));
    // The name is not kept: an id not yet read comes from the table named now.
    ConfTicketsLimit::TABLE_NAME() = "ConfTicketsLimit";
    // No reload comes before this. Id 1 was missed under the other name, and that miss was not
    // kept, so it is looked up anew.
    EXPECT_TRUE(Kept<ConfTicketsLimit>(1));
    EXPECT_EQ(ConfTicketMultiple::TABLE_NAME(), "ConfTicketMultiple");
}

TEST(Tables, ARowThatCannotBeReadIsSkippedAndNamedByWalksAndLookUpsAlike) {
    // The text "x" cannot be read into the number column `Type`, which spoils row 2 and leaves its
    // neighbours readable.
    const TestTables damaged(R"({"ConfTask": [{"id": 1}, {"id": 2, "Type": "x"}, {"id": 3}]})");
    const LogCapture log;
    std::vector<int> ids;
    for (const auto& task : ConfTask::GetAll()) ids.push_back(task->id);
    EXPECT_THAT(ids, ElementsAre(1, 3));
    // The walk has logged the row once and this look-up logs it again, which makes the two lines.
    EXPECT_FALSE(Kept<ConfTask>(2));
    EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("ConfTask"), testing::HasSubstr("ConfTask")));
    EXPECT_THAT(log.Lines(), testing::Each(testing::HasSubstr("id:2")));
}

TEST(Tables, AFailedReadLeavesNothingHalfLoaded) {
    // Comes before this test registers a database. The same call succeeds after that, so the
    // failure was not kept as an empty list.
    EXPECT_EQ(ErrorOf([] { ConfTask::GetAll(); }), ErrorKind::InvalidOperation);
    const TestTables damaged(R"({"ConfTask": [{"id": 1}]})");
    EXPECT_EQ(ConfTask::GetAll().size(), 1);
    // This database has no row for the constants, so the read fails and must leave the class
    // unloaded, or the mended one would not be read next.
    EXPECT_EQ(ErrorOf(ConstChat::InputMaxChars), ErrorKind::IndexOutOfRange);

    const TestTables mended(R"({"ConstChat": [{"InputMaxChars": 80, "ChatCDTime": [3, 5]}]})");
    EXPECT_EQ(ConstChat::InputMaxChars(), 80);

    // Registering another database does not refresh constants that are loaded: 80 stays until the
    // reload brings 90.
    const TestTables later(R"({"ConstChat": [{"InputMaxChars": 90}]})");
    EXPECT_EQ(ConstChat::InputMaxChars(), 80);
    EXPECT_THAT(ConstChat::ChatCDTime(), ElementsAre(3, 5));
    ConstChat::reload();
    EXPECT_EQ(ConstChat::InputMaxChars(), 90);
}

TEST(Tables, ARecordIsMadeFromOneValuePerColumnInOrder) {
    // The values are converted to the column's type: 1.0 becomes the integer 1. One value too few
    // is an argument error, and a number for the text column a cast error.
    const ConfSubCondition record(5, 8, 1.0, "7,2");
    EXPECT_EQ(std::tie(record.id, record.conditionType, record.operation, record.args), std::tuple(5, 8, 1, "7,2"));
    EXPECT_EQ(ErrorOf([] { ConfSubCondition(5, 8, 1); }), ErrorKind::Argument);
    EXPECT_EQ(ErrorOf([] { ConfSubCondition(5, 8, 1, 2); }), ErrorKind::Cast);
}

TEST(DatabaseBuilder, NamesThePlaceOfAMistake) {
    // Column names are matched by case, so `type` is not `Type`. The mistakes are found in `Add`,
    // before anything is written.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ConfTask": [{"id": 1, "type": 2}]})", "a.json: ConfTask: type: no such column"},
        {R"({"ConfTask": [{"Type": 2}]})", "a.json: ConfTask: a row has no id"},
        {R"({"ConfTask_1": []})", "a.json: ConfTask_1: no such table"}};
    for (const auto& [rows, message] : cases) {
        EXPECT_THAT(MessageOf([&] { tools::DatabaseBuilder().Add(rows, "a.json"); }), testing::StartsWith(message));
    }
}

}  // namespace
}  // namespace brannock::tables
