/*
 * Exercises the saved game from one module's JSON text up to uploads to a development server.
 * Setters and collections raise a change notice that steps the local counter in the version
 * record. A save then joins the modules as `name:{json};` parts under one preference key, the
 * account's uid, or "0" when there is no account. The later tests damage that text before the
 * start, block writing, or lower the counter, and then follow the counters, since these decide
 * whether the local or the cloud save wins at a login.
 */
#include <csignal>

#include <sys/resource.h>

#include "base/codec.h"
#include "data/storage/migrations.h"
#include "data/storage/storage_component.h"
#include "dev_server/dev_server.h"
#include "engine/application.h"
#include "engine/prefs/prefs.h"
#include "net/account/login_state.h"
#include "net/json/message_handler.h"
#include "net/json/message_parser.h"
#include "support/client_test.h"

namespace brannock::data {
namespace {

namespace Prefs = engine::Prefs;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(StorageModule, KeepsKeysOrderAndAll64Bits) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the round trip fails if a
    // number ever passes through floating point. Key 9 standing before -2 shows that keys keep
    // their order and are not sorted. The semicolon stays escaped because a bare one ends a
    // module's part in the joined save.
    const std::string map = R"({"m_RoomSkinData":{"9":9007199254740993,"-2":-9223372036854775807},"m_MapObjList":)"
                            R"({"a\u003bb":1},"m_MapObjTaskProc":{},"m_IsMapObjSplitSync":true,)"
                            R"("m_storageKey":"StorageMapInfo"})";
    EXPECT_EQ(StorageMapInfo::Parse(map)->SerializeStorageData(), map);
    // The largest unsigned 64-bit value must survive, so ticks cannot go through a signed type.
    // Members that the text leaves out are written as 0.
    EXPECT_EQ(StorageVersionData::Parse(R"({"m_localLastSavedTicks":18446744073709551615})")->SerializeStorageData(),
              R"({"m_localStorageVersion":0,"m_localLastSavedVersion":0,"m_remoteStorageVersion":0,)"
              R"("m_localLastSavedTicks":18446744073709551615,"m_remoteLastSyncTicks":0,)"
              R"("m_storageKey":"StorageVersion"})");

    const auto user = StorageUserInfo::Parse(R"({"m_unknown":1,"m_goodsCount":null,"m_LimitOnceGoods":{"7":[1,2]}})");
    const std::string text = user->SerializeStorageData();
    EXPECT_EQ(Json::Parse(text).Members().size(), 61u);
    EXPECT_THAT(text, StartsWith(R"({"m_HasSetDefault":false,"m_NickName":null,"m_Level":0,)"));
    // The text names neither the campaign nor the vibrations, so both come from the module's
    // defaults, 4 and true. Clear, tested below, sets them to 0 and false instead: a cleared
    // module is not the same as a fresh one.
    for (const char* member :
         {R"("m_UserCampaign":4)", R"("m_Vibrations":true)", R"("m_LimitOnceGoods":{"7":[1,2]})"}) {
        EXPECT_THAT(text, HasSubstr(member));
    }
    // The JSON text null is valid and gives no module, while JSON of the wrong shape throws.
    EXPECT_FALSE(StorageUserInfo::Parse("null"));
    EXPECT_EQ(ErrorOf([] { StorageUserInfo::Parse("[]"); }), ErrorKind::Format);
}

TEST(StorageModule, ClearEmptiesEveryField) {
    StorageUserInfo user;
    user.HelpLifeList().Add("x");
    user.Clear();
    EXPECT_EQ(user.NickName(), "");
    EXPECT_EQ(user.UserCampaign(), 0);
    EXPECT_FALSE(user.Vibrations());
    EXPECT_EQ(user.HelpLifeList().Count(), 0);
}

TEST(StorageCollections, PairsGoByTheirKeyAndTheFirstHandlerStays) {
    StorageDictionary<int, int> map;
    int heard = 0;
    map.SetOnStorageChangedEventHandler([&] { ++heard; });
    map.SetOnStorageChangedEventHandler([&] { heard += 100; });
    map.Add(std::pair(5, 3));
    // Only the key of the pair is compared: 5 was stored with 3, yet the pair with 9 is found and
    // removed.
    EXPECT_TRUE(map.Contains(std::pair(5, 9)));
    EXPECT_TRUE(map.Remove(std::pair(5, 9)));
    EXPECT_FALSE(map.Remove(std::pair(5, 3)));
    // The add and the first remove make two notices. The second remove finds nothing and stays
    // silent, and the second handler, which would have added 100, was never installed.
    EXPECT_EQ(heard, 2);

    const StorageCollectionBase* heardFrom = nullptr;
    StorageCollectionBase collection([&](StorageCollectionBase& changed) { heardFrom = &changed; });
    // The handler given to the constructor already holds the place, so this one is ignored. If it
    // took over, heardFrom would end up null.
    collection.SetOnStorageChangedEventHandler([&](StorageCollectionBase&) { heardFrom = nullptr; });
    collection.SendNotifyOnStorageContentChanged();
    EXPECT_EQ(heardFrom, &collection);
}

class Storage : public ClientTest {
protected:
    static StorageComponent& Save() { return *core::BrannockGameClient::LocalStorage; }
    static StorageUserInfo& User() { return Saved<StorageUserInfo>(); }
    // What a new process would find.
    std::string OnDisk(const std::string& key) {
        // Opening the file again makes the read come from what was written, not from values that
        // are still only in memory.
        Prefs::Open(m_data / "prefs.db");
        return Prefs::GetString(key);
    }
};

TEST_F(Storage, OnlyARealChangeStepsTheCounter) {
    Boot();
    Eval("var user = client.LocalStorage.GetStorageByStorageKey('StorageUserInfo'), list = user.EquipedGoodsIdList");
    // Each number is how far the counter must move. The cases run in order on one save, so a
    // repeat sees what its predecessor left: the first '' replaces another value and counts, the
    // second does not. Collections are looser in places: adding an empty range counts, and so does
    // setting null over null, but setting an equal number or removing an absent item does not. A
    // change inside the list held under key 33 counts like one to the dictionary. Setting a field
    // of the version record does not count, though its explicit notice does.
    const std::pair<const char*, uint64_t> cases[] = {
        {"user.Level = 1", 0},
        {"user.Level = 2", 1},
        {"user.NickName = ''", 1},
        {"user.NickName = ''", 0},
        {"user.goodsVersion = 2n ** 60n + 1n", 1},
        {"user.goodsCount.set(5, 3)", 1},
        {"user.goodsCount.set(5, 3)", 0},
        {"try { user.goodsCount.Add(5, 4) } catch {}", 0},
        {"user.goodsCount.Remove(6)", 0},
        {"user.ActivityTypeAndData.set('a', null); user.ActivityTypeAndData.set('a', null)", 2},
        {"list.Clear(); list.AddRange([])", 2},
        {"list.Add(4); list.set(0, 4); list.Remove(9)", 1},
        {"try { list.Insert(5, 1) } catch {}", 0},
        {"user.LimitOnceGoods.set(33, [1]); user.LimitOnceGoods.get(33).Add(2)", 2},
        {"client.LocalStorage.GetstorageVersionData.RemoteStorageVersion = 9", 0},
        {"client.LocalStorage.GetstorageVersionData.SendNotifyOnStorageContentChanged()", 1}};
    for (const auto& [script, steps] : cases) {
        const uint64_t before = Save().LocalVersion();
        Eval(script);
        EXPECT_EQ(Save().LocalVersion() - before, steps) << script;
    }
    Save().ForceSave();
    EXPECT_THAT(OnDisk("0"), HasSubstr(R"("m_LimitOnceGoods":{"33":[1,2]})"));
    // This is 2^60 + 1, so the script's BigInt must reach the field without turning into a double.
    EXPECT_THAT(OnDisk("0"), HasSubstr(R"("m_goodsVersion":1152921504606846977)"));
    // Asking for a module under another module's key gives null, not an object of the wrong type.
    // An unknown key gives null as well.
    EXPECT_FALSE(Save().GetStorage<StorageUserInfo>("StorageMapInfo"));
    EXPECT_FALSE(Save().GetStorageByStorageKey("Nothing"));
}

TEST_F(Storage, MigrationsRunTheirStepsInOrderAndStoreTheTargetVersion) {
    Boot();
    // Each step raises the version by one, so 0 to 3 runs three and 2 to 3 only the last. From 5
    // to 3 nothing runs, yet 3 is still stored as the version.
    const struct {
        int from, to;
        std::vector<std::string> steps;
    } cases[] = {{3, 3, {}},
                 {0, 3, {"数据升级0->1完毕", "数据升级1->2完毕", "数据升级2->3完毕"}},
                 {2, 3, {"数据升级2->3完毕"}},
                 {5, 3, {}}};
    for (const auto& [from, to, steps] : cases) {
        Saved<StorageAccountInfo>().StorageVersion.Set(from);
        // The log grows over all cases, so only lines added after this point belong to the present
        // one. They are walked in log order, which lets the comparison check the order of the
        // steps and not just their presence.
        const size_t before = m_log.Lines().size();
        UpdateStorageDataManager::Instance().UpdateData(from, to);
        std::vector<std::string> logged;
        const std::vector<std::string> lines = m_log.Lines();
        for (size_t i = before; i < lines.size(); ++i) {
            for (const char* step : {"数据升级0->1完毕", "数据升级1->2完毕", "数据升级2->3完毕"}) {
                if (lines[i].find(step) != std::string::npos) logged.push_back(step);
            }
        }
        EXPECT_EQ(logged, steps) << from;
        EXPECT_EQ(Saved<StorageAccountInfo>().StorageVersion(), to) << from;
        EXPECT_FALSE(UpdateStorageDataManager::Instance().GetUpdateObj(to));
    }
}

TEST_F(Storage, TheSaveFollowsThePlayerToAnAccountAndMemoryWins) {
    Boot();
    User().NickName.Set("local");
    // Both sides have a nickname, and the one in memory must win. The visit module is one the test
    // has not touched yet, so its value has to come from this stored text.
    Prefs::SetString("42", R"(StorageUserInfo:{"m_NickName":"stored"};StorageVisitInfo:{"m_NpcEduInfo":"kept"};)");
    Saved<StorageAccountInfo>().Uid.Set(42);
    Save().InitializeUserStorage(42);
    Save().ForceSave();
    EXPECT_EQ(Saved<StorageVisitInfo>().NpcEduInfo(), "kept");
    EXPECT_THAT(OnDisk("42"), HasSubstr(R"("m_NickName":"local")"));
    // The account module is written twice, inside the save and under a key of its own, and the two
    // texts must agree. The key of its own is what tells the next start which account's save to
    // open.
    EXPECT_THAT(OnDisk("42"), HasSubstr("StorageAccountInfo:" + OnDisk("StorageAccountInfo") + ";"));
}

TEST_F(Storage, AReplacedOrDroppedModuleIsCutOff) {
    Boot();
    // The references held here and below keep the old module and list alive after they are
    // replaced. Writing to them later shows that they no longer reach the save.
    const Ref<StorageUserInfo> covered = User();
    Save().CoverData(*StorageUserInfo::Parse(R"({"m_Level":7})"));
    Save().SaveDataToLocalOnGetDataFromSer();
    const Ref<StorageList<int>> orphan = User().BattlepassBoughtIds();
    EXPECT_EQ(
        Save().OverrideStorage<StorageUserInfo>("StorageUserInfo", R"({"m_Level":8,"m_NickName":";"})")->NickName(),
        ";");
    covered->Level.Set(99);
    orphan->Add(1);
    Save().SetLocalVer(3);
    // The part still has just the two members of the override's text, with the semicolon escaped.
    // A changed module would be written out in full, starting with m_HasSetDefault, so the writes
    // to the replaced objects have left no trace.
    EXPECT_THAT(OnDisk("0"), HasSubstr(R"(StorageUserInfo:{"m_Level":8,"m_NickName":"\u003b"};)"));

    const Ref<StorageUserInfo> dropped = User();
    EXPECT_EQ(ErrorOf([] { Save().OverrideAccount("{", 5); }), ErrorKind::Format);
    // The text is parsed before anything is dropped, so a malformed one leaves the old save in
    // place. The valid one that follows empties key "0" and starts the counter from 0, and the
    // dropped module can no longer step it.
    EXPECT_NE(OnDisk("0"), "");
    Save().OverrideAccount(R"({"m_Uid":5})", 5);
    dropped->Level.Set(99);
    EXPECT_EQ(Save().LocalVersion(), 0u);
    EXPECT_EQ(OnDisk("0"), "");
    EXPECT_EQ(Save().OverrideStorage<StorageAccountInfo>("StorageAccountInfo", R"({"m_Uid":6})")->Uid(), 6);

    // Clearing also removes the version record. Without it an upload sends nothing, and a setter
    // throws because there is no counter to step.
    Save().Clear();
    const int uploads = m_log.Count("CSSyncPlayData");
    Save().SaveDataToRemote();
    EXPECT_EQ(m_log.Count("CSSyncPlayData"), uploads);
    EXPECT_EQ(MessageOf([] { User().Level.Set(2); }), "StorageVersionData未实例化,本地存储失败");
    // An upload's answer that comes once the save is cleared has no version record to count in.
    net::MessageHandler::Call("SCSyncPlayData",
                              *net::MessageParser::ParseMessage(R"({"name":"SCSyncPlayData","code":0})"));
    EXPECT_EQ(m_log.Count("数据同步成功"), 0);
}

TEST(VersionRecord, EveryWriteOfTheLastSavedCounterMarksItAndOnlyChangesOfTheOthersDo) {
    StorageVersionData record;
    std::string text;
    record.RemoteStorageVersion.Set(0);
    // False means that the record is not marked as changed. Writing 0 over 0 leaves the remote
    // counter unmarked, while the same write to the last-saved counter marks the record. Neither
    // write steps the record's own local counter.
    EXPECT_FALSE(record.TrySerializeStorageData(text));
    record.LocalLastSavedVersion.Set(0);
    EXPECT_TRUE(record.TrySerializeStorageData(text));
    EXPECT_EQ(record.LocalStorageVersion(), 0u);
}

TEST_F(Storage, AnOverrideTakesATextThatReadsAndHoldsTheNewVersionRecord) {
    Boot();
    User().Level.Set(7);
    EXPECT_EQ(ErrorOf([] { Save().OverrideStorage<StorageUserInfo>("StorageUserInfo", "{"); }), ErrorKind::Format);
    EXPECT_EQ(User().Level(), 7);
    const Ref<StorageVersionData> record =
        Save().OverrideStorage<StorageVersionData>("StorageVersion", R"({"m_localStorageVersion":3})");
    // The component's own reference must move to the new record too. Otherwise the next change
    // would step the former one, and this record would stay at 3 instead of reaching 4.
    EXPECT_EQ(Save().GetstorageVersionData(), record);
    User().Level.Set(8);
    EXPECT_EQ(record->LocalStorageVersion(), 4u);
    const Ref<StorageUserInfo> former = Save().GetStorage<StorageUserInfo>();
    Save().OverrideStorage<StorageUserInfo>("StorageUserInfo", R"({"m_Level":9})");
    former->Level.Set(99);
    // Neither the override nor the write to the former module counts as a change, so the counter
    // is still 4.
    EXPECT_EQ(std::pair(User().Level(), record->LocalStorageVersion()), std::pair(9, uint64_t{4}));

    // A text from elsewhere cannot move a module into another one's place.
    Save().OverrideStorage<StorageUserInfo>("StorageUserInfo", R"({"m_Level":10,"m_storageKey":"StorageMapInfo"})");
    // A real change makes the module write itself out again, under the key it carries, which must
    // not be the one from the text.
    User().Level.Set(11);
    Save().ForceSave();
    EXPECT_EQ(User().StorageKey(), "StorageUserInfo");
    EXPECT_THAT(OnDisk("0"), Not(HasSubstr(R"(StorageMapInfo:{"m_Level")")));
    EXPECT_THAT(OnDisk("0"), HasSubstr(R"(StorageUserInfo:{"m_HasSetDefault":false,"m_NickName":null,"m_Level":11,)"));
}

// The save of account 42, with a module that no longer parses.
void SeedAccountSave(const Path& data, const std::string& module) {
    Prefs::Open(data / "prefs.db");
    // The start reads the uid from this key and then opens the save stored under "42".
    Prefs::SetString("StorageAccountInfo", R"({"m_Uid":42})");
    // The module's text breaks off inside a member name. The semicolon still closes the part, so
    // the damage stays within this one module.
    Prefs::SetString("42", R"(StorageVersion:{"m_localStorageVersion":40,"m_localLastSavedVersion":40};)" + module +
                               R"(:{"m_RoomSk;)");
    Prefs::Save();
}

// Counters from zero let the cloud save win at the login, so the fresh module never replaces it.
TEST_F(Storage, ADamagedModuleIsKeptAsideAndStartsAfreshFromZero) {
    // Has to match what SeedAccountSave writes for this module character for character, because
    // the kept file is compared whole, with the sound version part included.
    const std::string stored =
        R"(StorageVersion:{"m_localStorageVersion":40,"m_localLastSavedVersion":40};StorageMapInfo:{"m_RoomSk;)";
    SeedAccountSave(m_data.Root(), "StorageMapInfo");
    Boot();
    EXPECT_EQ(Saved<StorageMapInfo>().RoomSkinData().Count(), 0);
    // Compared with 40 and not with 0, which leaves room for changes that are counted after the
    // reset.
    EXPECT_LT(Save().LocalLastSavedVersion(), 40u);
    EXPECT_EQ(m_log.Count("StorageMapInfo: Malformed JSON"), 1);

    std::vector<std::string> kept;
    // The file name ends in a part that varies, so copies are found by their prefix. The match
    // below also demands that there is exactly one.
    for (const auto& file : std::filesystem::directory_iterator(m_data.Root())) {
        if (file.path().filename().string().starts_with("save-42.damaged-")) kept.push_back(ReadFile(file.path()));
    }
    EXPECT_THAT(kept, testing::ElementsAre(stored));
    Save().ForceSave();
    EXPECT_THAT(OnDisk("42"), Not(HasSubstr("m_RoomSk;")));
    EXPECT_THAT(OnDisk("42"), HasSubstr("StorageUserInfo:"));
}

// A start whose repair could not be written finds the same damage at the next start: one copy is enough.
TEST_F(Storage, ADamagedTextThatAnEarlierStartKeptIsNotKeptAgain) {
    const std::string stored =
        R"(StorageVersion:{"m_localStorageVersion":40,"m_localLastSavedVersion":40};StorageMapInfo:{"m_RoomSk;)";
    SeedAccountSave(m_data.Root(), "StorageMapInfo");
    const Path earlier = m_data.Root() / "save-42.damaged-20261229T000000";
    WriteFile(earlier, stored);
    // Also starts with the damaged text but goes on after it, so a copy counts as the same only if
    // the whole content is equal. The log must name the other file, and the total must stay at
    // two.
    WriteFile(m_data.Root() / "save-42.damaged-20261228T000000", stored + "another;");
    Boot();
    EXPECT_EQ(m_log.Count("The save is kept as '" + earlier.string() + "'"), 1);
    size_t copies = 0;
    for (const auto& file : std::filesystem::directory_iterator(m_data.Root())) {
        copies += file.path().filename().string().starts_with("save-42.damaged-");
    }
    EXPECT_EQ(copies, 2u);
}

// The login state in which a damaged module of account 42 is repaired.
struct LoginCase {
    // Becomes part of the test's name, so it may hold only characters that GoogleTest accepts
    // there, such as letters and digits.
    const char* state;
    // The uid whose save the login has chosen, or 0 while it has chosen none.
    int chosenUid;
    net::LoginStatus status;
    bool isCloudSaveUnread;
    // Whether the repair counts as a change; else the counters start from zero.
    bool isChange;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// LoginCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const LoginCase& login, std::ostream* out) { *out << login.state; }

class AccountStorage : public Storage {
protected:
    // The login state is a singleton that outlives the test. Resetting it here also covers a test
    // that an ASSERT has ended early, so that no chosen uid or status reaches the next one.
    ~AccountStorage() override { net::LoginState::Instance() = {}; }

    // Starts account 42 with a save that holds the text; the login has chosen the save of `chosenUid`, if any.
    void BootWith(const std::string& damage, int chosenUid) {
        Prefs::Open(m_data.Root() / "prefs.db");
        Prefs::SetString("StorageAccountInfo", R"({"m_Uid":42})");
        Prefs::SetString("42", R"(StorageVersion:{"m_localStorageVersion":40,"m_localLastSavedVersion":40};)" + damage);
        Prefs::Save();
        // Set before the start, because damage found during the start is repaired there and then,
        // by this state.
        net::LoginState::Instance().saveChosenUid = chosenUid;
        Boot();
    }
};

class StorageAfterLogin : public AccountStorage, public testing::WithParamInterface<LoginCase> {};

// Once this run's login has chosen, zero would not let the cloud save win in this run, and at the login after a
// dropped connection it would win over the changes made since: the repair is a change like any other. A cloud save
// that is still to be read, or that was refused, can still win at the next login.
TEST_P(StorageAfterLogin, AModuleFirstReadStartsAfreshFromZeroOnlyUntilTheLoginHasChosen) {
    const LoginCase& login = GetParam();
    BootWith(R"(StorageVisitInfo:{"m_RoomSk;)", 0);
    net::LoginState& state = net::LoginState::Instance();
    // The damaged module has not been read during the start. The state is put in place between the
    // start and the first read below, since it is that read which finds the damage and decides how
    // the counters go on.
    state.saveChosenUid = login.chosenUid;
    state.status = login.status;
    state.isCloudSaveUnread = login.isCloudSaveUnread;
    const uint64_t before = Save().LocalVersion();
    EXPECT_FALSE(Saved<StorageVisitInfo>().NpcEduInfo());
    state = {};
    EXPECT_EQ(m_log.Count("StorageVisitInfo starts afresh"), 1);
    EXPECT_THAT(OnDisk("42"), Not(HasSubstr("m_RoomSk;")));
    const auto counters = std::pair(Save().LocalVersion(), Save().LocalLastSavedVersion());
    if (login.isChange) {
        ASSERT_GE(before, 40u);
        // The repair is one change and is saved at once, so both counters end on the same number:
        // from 40 they go to 41.
        EXPECT_EQ(counters, std::pair(before + 1, before + 1));
    } else {
        EXPECT_EQ(counters, std::pair(uint64_t{0}, uint64_t{0}));
    }
}

// Among these cases the chosen uid settles the result: 42 makes the repair a change, whatever the
// status and the unread flag say, while 0 and 7 start the counters from zero.
INSTANTIATE_TEST_SUITE_P(
    States, StorageAfterLogin,
    testing::Values(LoginCase{"LoggedInTheSaveChosen", 42, net::LoginStatus::LOGINSUCESS, false, true},
                    LoginCase{"TheConnectionDroppedAfterTheChoice", 42, net::LoginStatus::LOGOUT, false, true},
                    LoginCase{"ASessionRenewedAfterTheChoiceTheSocketStillDown", 42, net::LoginStatus::LOGOUT, true,
                              true},
                    LoginCase{"LoggedInTheCloudSaveNotYetRead", 0, net::LoginStatus::LOGINSUCESS, true, false},
                    LoginCase{"NotYetLoggedIn", 0, net::LoginStatus::LOGOUT, false, false},
                    LoginCase{"TheSaveOfAnotherAccountChosen", 7, net::LoginStatus::LOGINSUCESS, false, false}),
    [](const testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.state); });

// A part without a module name costs no module anything: until the cloud save is read the login compares the same
// save; once it has chosen, the save without the part is a change, which the next upload carries.
class StrayPartAfterLogin : public AccountStorage, public testing::WithParamInterface<int> {};

TEST_P(StrayPartAfterLogin, IsAChangeOnceTheLoginHasChosen) {
    const int chosenUid = GetParam();
    // Unlike a damaged module, a stray part is found during the start itself, so the choice has to
    // be known by then.
    BootWith("garbage;", chosenUid);
    EXPECT_EQ(m_log.Count("holds 1 part(s) without a module name"), 1);
    EXPECT_THAT(OnDisk("42"), Not(HasSubstr("garbage")));
    // The repair is written at once, with its counter.
    EXPECT_EQ(m_log.Count(chosenUid == 42 ? "save local data :41" : "save local data :40"), 1);
    EXPECT_EQ(m_log.Count(chosenUid == 42 ? "save local data :40" : "save local data :41"), 0);
}

INSTANTIATE_TEST_SUITE_P(ChosenSaves, StrayPartAfterLogin, testing::Values(42, 0));

TEST_F(Storage, AFullDiskIsLoggedAndTriedAgain) {
    Boot();
    Seconds(1.1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // A size limit of 0 makes writes to files fail as a full disk would. The hard limit stays as
    // it was, so the soft one can be raised again.
    const rlimit full{0, limit.rlim_max};
    // Exceeding the limit raises this signal, which by default ends the process. Once it is
    // ignored, the write returns an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);

    const int saves = m_log.Count("save local data");
    setrlimit(RLIMIT_FSIZE, &full);
    User().NickName.Set("late");
    Frames(3);
    // The limit holds for the whole process, so it is lifted before the checks, which may have to
    // write output themselves.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_GE(m_log.Count("Cannot use"), 1);
    EXPECT_EQ(m_log.Count("save local data"), saves);

    // The failed attempt must leave the change marked as unsaved, or this save would have nothing
    // to write.
    Save().ForceSave();
    EXPECT_THAT(OnDisk("0"), HasSubstr(R"("m_NickName":"late")"));
}

using StorageThread = Storage;

TEST_F(StorageThread, UploadsOnceASecondEvenAfterTheCounterIsLowered) {
    dev_server::DevServer server;
    server.WriteOverlay(m_resources.Root());
    server.AnswerWith("CSLogin", std::nullopt);
    server.AnswerWith("CSSyncPlayData", R"({"name":"SCSyncPlayData","code":0})");
    m_options.network = engine::NetworkReachability::ViaLocalNetwork;
    Boot();
    Seconds(1.1);
    const auto confirmed = [&](uint64_t count) { return RunUntil([&] { return Save().RemoteVersion() == count; }, 0); };

    // Uploads wait for the login, and the test sets its status by hand to decide when the first
    // one may go out.
    net::LoginState::Instance().status = net::LoginStatus::LOGINSUCESS;
    ASSERT_TRUE(confirmed(1));
    for (int level = 2; level <= 11; ++level) {
        User().Level.Set(level);
        Frames(3);
    }
    // Ten changes came in quick succession, and the last is not yet stored: changes are gathered
    // until the second is over. One upload then carries them all, so the confirmed counter goes
    // from 1 to 2, not up by ten.
    EXPECT_THAT(Prefs::GetString("0"), Not(HasSubstr(R"("m_Level":11)")));
    Seconds(1);
    ASSERT_TRUE(confirmed(2));

    // Takes off more than the counter holds. It must stop at 0, since an unsigned value would
    // otherwise wrap round to a huge number. The next change then has a low counter and must still
    // be saved and uploaded.
    Save().ReduceLocalVersionData(1000);
    EXPECT_EQ(Save().LocalVersion(), 0u);
    User().Level.Set(12);
    Seconds(1.1);
    ASSERT_TRUE(confirmed(3));

    const auto uploads = server.Requests("CSSyncPlayData");
    ASSERT_EQ(uploads.size(), 3u);
    const std::string text(uploads[2]["playdata"].AsText());
    // The upload carries exactly the text that was stored, and the signature is the MD5 of that
    // text, so nothing may alter it between signing and sending.
    EXPECT_EQ(text, Prefs::GetString("0"));
    EXPECT_THAT(text, HasSubstr(R"("m_Level":12)"));
    EXPECT_THAT(text, EndsWith("};"));
    EXPECT_EQ(uploads[2]["sign"].AsText(), Md5(text));
}

}  // namespace
}  // namespace brannock::data
