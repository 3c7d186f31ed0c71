// The life cycle of `C_UserInfo`, and the player's profile.
#include "base/log.h"
#include "base/random.h"
#include "data/player/data_manager.h"
#include "data/storage/storage_component.h"
#include "engine/frame.h"
#include "net/clan/msg.proto3.pb.h"
#include "net/clock/system_clock.h"
#include "net/json/message_handler.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/transport/network_connection_component.h"
#include "platform/notifications/local_notifications.h"
#include "progress/player/user_info.h"
#include "tables/constants.h"
#include "tables/shop.h"
#include "tables/tasks.h"
#include "tables/tickets.h"

namespace brannock::progress {
namespace {

using Client = core::BrannockGameClient;

// Goes as the last argument of the starting grants in SetUserDefaultData, which marks them apart
// from later changes of the same goods.
constexpr int kNewPlayerReason = -1;
constexpr int kHeadIcons = 14;
// With 31 ids to a word, an id from 0 on uses bits 0 to 30, so the sign bit of the stored int
// stays clear and no word turns negative.
constexpr int kLevelsPerWord = 31;

// The type of `value` is kept out of deduction, so the member pointer alone fixes both template
// parameters and the argument converts to the field's type. The message's other fields keep their
// defaults, so this serves messages where a single field matters.
template <class Message, class T>
void Send(T Message::*field, std::type_identity_t<T> value) {
    const auto message = MakeRef<Message>();
    (*message).*field = std::move(value);
    Client::NetworkConnection->SendMessage(message);
}

// Runs for each table in turn, and the name must be set before the reload that reads it. With pay
// stage 2, a table X is loaded as "X_2". The name belongs to the table class and not to a player,
// so every reader of that table gets the new rows.
template <class... Tables>
void SwitchToPayStage(int payStage) {
    ((Tables::TABLE_NAME() = fmt::format("{}_{}", tables::NameOf<Tables>, payStage), Tables::reload()), ...);
}

// The server's word on changed goods says nothing that the player's state does not already hold.
void IgnoreItemChanged(net::S2CMessageBase&) {}

// The place of an id within its word: id 40 gives 40 % 31 = 9, so the result is 1 << 9 = 512, and
// the callers look for it in word 40 / 31 = 1. The mask changes nothing for ids from 0 on; for a
// negative id it keeps the shift count within 0 to 31, since shifting by a negative count is
// undefined.
int LevelBit(int id) { return static_cast<int>(1u << (id % kLevelsPerWord & 31)); }

}  // namespace

// The data manager must hold a C_UserInfo before this is called, as nothing here checks for it.
// The constructor and what it calls therefore work on `this` and on their argument.
C_UserInfo& Player() { return *data::DataManager::CUserInfo; }

// Has effects beyond the object: it points three shared tables at the player's pay stage and tells
// the server the saved notice switch, even when that has not changed since the last start.
C_UserInfo::C_UserInfo(data::StorageUserInfo& userData) {
    Bind(userData);
    SwitchToPayStage<tables::ConfChapter, tables::ConfTicketsLimit, tables::ConfStore>(userData.PayStage());
    Send(&net::CSWsFirebaseSwitch::open, userData.Notice());
    // A function of no owner, so that each player's state registers the same handler once.
    net::MessageHandler::RegisterMessageHandler(net::SCWsItemChanged::MessageID, &IgnoreItemChanged);
}

// Only swaps the records. The tables stay at the pay stage chosen on construction, and no message
// goes out, unlike in the constructor.
void C_UserInfo::ReloadData() { Bind(data::Saved<data::StorageUserInfo>()); }

// The three records change together, so the accessors below never mix the user record of one load
// with the chat or activities of another. Only the user record comes from the caller; the other
// two are fetched here.
void C_UserInfo::Bind(data::StorageUserInfo& userData) {
    m_storageUserInfo = userData;
    m_StorageActivityInfo = data::Saved<data::StorageActivityInfo>();
    m_StorageChatInfo = data::Saved<data::StorageChatInfo>();
}

// The level is written straight to the record. Going through SetLevel would also send the level
// and the offer message.
void C_UserInfo::SetUserDefaultData() {
    const std::string headIcon = ToText(Random::Range(1, kHeadIcons + 1));
    UserData().Level.Set(1);
    UserData().ReNameChanceLeft.Set(1);
    UserData().GetHeadID.Set(headIcon);
    // The save holds the bare number while the message carries a prefix: icon 7 is stored as "7"
    // and sent as "1/7".
    Send(&net::CSWsChangeHeadicon::headicon, "1/" + headIcon);
    UserData().Vibrations.Set(true);

    using Config = tables::ConstBrannockSystemConfig;
    // These go through Player() and not through `this`, so the data manager must already hold the
    // new player when the defaults are set.
    Player().ChangeGoodsCount(DataConst::Coin, Config::CoinOriginalNum(), kNewPlayerReason);
    Player().ChangeGoodsCount(DataConst::Life, Config::LifeMaxNum(), kNewPlayerReason);
    Player().ChangeGoodsCount(DataConst::TicketNew, Config::TicketOriginalNum(), kNewPlayerReason);
}

// Called with every frame, but looks at the subsidy only when the countdown runs out. With frames
// of 0.3 it goes 1, 0.7, 0.4, 0.1, -0.2, so the fourth frame checks. The countdown then restarts
// at 1 and the overshoot of 0.2 is dropped, which does no harm to a check this coarse.
void C_UserInfo::Update() {
    _updateNewTicketCountdown -= engine::Time::Delta();
    if (_updateNewTicketCountdown > 0) return;
    _updateNewTicketCountdown = 1;
    ResetSubsidyWhenDue();
}

void C_UserInfo::ResetSubsidyWhenDue() {
    const net::SystemClock& clock = *Client::SystemClock;
    auto& resetTime = UserData().BankcuptcySubsidyResetTick;
    if (clock.Now() < resetTime()) return;
    // Taking the later of the two keeps the new time from falling before the clock's own next day.
    // Counting on from the stored time alone could leave it in the past when the player has been
    // away for long, and the reset would then come due again at the next check.
    resetTime.Set(std::max(clock.GetLocalNextDay(resetTime()), clock.NextDay()));
    UserData().BankruptcySubsidyReceivedNum.Set(0);
    // The text says that the daily count of bankruptcy subsidies is reset.
    Log::Info("重置每日破产补助次数");
}

// A read that can write: a level below 1 is replaced by 1 through SetLevel, so the first read of
// such a save also sends two messages. Later reads find 1 and send nothing.
int C_UserInfo::Level() {
    if (UserData().Level() < 1) SetLevel(1);
    return UserData().Level();
}

// Stores and sends the level as given, without a range check; a level below 1 lasts until the next
// call of Level.
void C_UserInfo::SetLevel(int level) {
    UserData().Level.Set(level);
    Send(&net::CSWsChangeLevel::level, level);
    // This message is filled through a setter function and not a plain field, so it cannot go
    // through Send.
    CSOfferActive offer;
    offer.set_activevalue(level);
    Client::NetworkConnection->SendMessage(offer);
}

// 0 stands for no choice yet. The default of 1 is stored as well as returned, so the record agrees
// with what callers have been told.
int C_UserInfo::SelectingHeroId() {
    if (UserData().SelectingHeroId() == 0) UserData().SelectingHeroId.Set(1);
    return UserData().SelectingHeroId();
}

void C_UserInfo::SetNoticeState(bool isOn) {
    // Leaving early when nothing changes matters for more than the message: without it, switching
    // on what is already on would open the settings again.
    if (UserData().Notice() == isOn) return;
    UserData().Notice.Set(isOn);
    Send(&net::CSWsFirebaseSwitch::open, isOn);
    if (isOn) Client::NewLocalNotification->OpenApplicationNotificationBatterySettings();
}

// The current layer may go back, the maximum may not: after layers 5 and 2 the record holds 2 as
// current and 5 as maximum.
void C_UserInfo::SetNewUserLayer(int layer) {
    UserData().NewUserLayer.Set(layer);
    UserData().MaxNewUserLayer.Set(std::max(UserData().MaxNewUserLayer(), layer));
}

void C_UserInfo::AddLimitBuyTimes(int nStoreID) {
    auto& purchases = UserData().LimitBuyTimes();
    // An id without an entry starts from ValueOr's default. The wrapping addition keeps an
    // overflow defined, where a plain int addition would not be.
    purchases.Set(nStoreID, WrappingAdd(purchases.ValueOr(nStoreID), 1));
}

// The highest price among the store ids that have a purchase entry, or 0 when there is none. The
// number of purchases plays no part, and the price is the one in the table now loaded, which need
// not be what the player paid.
int C_UserInfo::MaxStorePrice() const {
    int price = 0;
    for (const auto& [storeId, times] : UserData().LimitBuyTimes().Entries()) {
        // An entry can name an id that the loaded store table lacks, since the table changes with
        // the pay stage. Such an entry is passed over.
        if (const tables::ConfStore::Record item = tables::ConfStore::Get(storeId))
            price = std::max(price, item->Price);
    }
    return price;
}

// Keeps the four listed goods where they are equipped and drops the rest; it does not add any of
// the four that is absent.
void C_UserInfo::ClearEquipedGoodsIdList() {
    const std::vector kept{DataConst::Ulpreline, DataConst::Ulprebomb, DataConst::Ulprerainbow, DataConst::UlMultiply};
    auto& equipped = UserData().EquipedGoodsIdList();
    // Runs from the back because RemoveAt moves the later items down. Forwards, the item after
    // each removed one would slip into its place and be skipped.
    for (int i = equipped.Count() - 1; i >= 0; --i) {
        if (!Contains(kept, equipped.Get(i))) equipped.RemoveAt(i);
    }
}

void C_UserInfo::SaveHellUseLevelList(int id) {
    auto& words = UserData().AdvancedUseLevelList();
    // Flips the bit, so a second call with the same id takes it out again. For id 40 the mask 512
    // is applied to word 1, and a word not stored yet starts from ValueOr's default.
    words.Set(id / kLevelsPerWord, words.ValueOr(id / kLevelsPerWord) ^ LevelBit(id));
}

// Must split the id into word and bit exactly as SaveHellUseLevelList does, or saved ids would no
// longer be found.
bool C_UserInfo::IsInHellUseLevelList(int id) const {
    return (UserData().AdvancedUseLevelList().ValueOr(id / kLevelsPerWord) & LevelBit(id)) != 0;
}

// Most of what the scripts see is a field of the save under another name.
namespace {

using Self = C_UserInfo;
using User = data::StorageUserInfo;
using Activity = data::StorageActivityInfo;
using Chat = data::StorageChatInfo;

// The overloads pick the record by the class of the member pointer, so the templates below need
// only be told a field such as `&Chat::ChatData` and find its owner themselves.
template <class F>
F& FieldOf(Self& self, F User::*field) {
    return self.UserData().*field;
}
template <class F>
F& FieldOf(Self& self, F Activity::*field) {
    return (*self.m_StorageActivityInfo).*field;
}
template <class F>
F& FieldOf(Self& self, F Chat::*field) {
    return (*self.m_StorageChatInfo).*field;
}

// Returns a reference, so an Add or Set on a collection read this way changes the record and not a
// copy. Being a plain function for each field, it can also be registered directly as a getter.
template <auto kField>
auto& Read(Self& self) {
    return FieldOf(self, kField)();
}

// Taken from what Read returns, so a setter's parameter follows the field's type when that
// changes.
template <auto kField>
using ValueOf = std::remove_cvref_t<decltype(Read<kField>(std::declval<Self&>()))>;

// Fits only fields whose assignment has no consequences. Level, notice state and new user layer
// have setters with side effects and are described by hand.
template <auto kField>
void DescribeValue(TypeBuilder<Self>& user, const char* name) {
    user.Property(name, &Read<kField>,
                  [](Self& self, const ValueOf<kField>& value) { FieldOf(self, kField).Set(value); });
}

template <size_t N>
using Names = ParameterNames<N>;

// A list of ids that holds each once. The parameters are named as the scripts know each operation's.
template <auto kField>
void DescribeIdSet(TypeBuilder<Self>& user, const char* name, const char* adder, const char* idName) {
    user.Property(name, &Read<kField>)
        .Method(
            adder,
            [](Self& self, int id) {
                // The check sits in the adder: adding 7 to {3, 7} leaves the list and its order as
                // they are.
                if (!Read<kField>(self).Contains(id)) Read<kField>(self).Add(id);
            },
            Names<1>({idName}));
}

// `kMissing` is what scripts get for a key without an entry. With -1 they can tell that from a
// stored 0; with 0 they cannot.
template <auto kField, class K, int kMissing>
void DescribeNumberMap(TypeBuilder<Self>& user, const char* getter, const char* setter, const char* keyName,
                       const char* valueName) {
    user.Method(
            getter, [](Self& self, const K& key) { return Read<kField>(self).ValueOr(key, kMissing); },
            Names<1>({keyName}))
        .Method(
            setter, [](Self& self, const K& key, int value) { Read<kField>(self).Set(key, value); },
            Names<2>({keyName, valueName}));
}

// Shared by the text maps and the chat. The text may be absent, and is then passed on as such
// under its key.
template <auto kField>
void SetText(Self& self, const std::string& key, const OptionalText& text) {
    Read<kField>(self).Set(key, text);
}

template <auto kField>
void DescribeTextMap(TypeBuilder<Self>& user, const char* getter, const char* setter) {
    user.Method(getter, [](Self& self, const std::string& key) { return Read<kField>(self).ValueOr(key); },
                {"activityType"})
        .Method(setter, &SetText<kField>, {"activityType", "data"});
}

// Replaces the whole list, so an empty argument empties it. Order, duplicates and absent texts are
// taken over as they come.
template <auto kField>
void AssignTexts(Self& self, const std::vector<OptionalText>& texts) {
    Read<kField>(self).Clear();
    for (const OptionalText& text : texts) Read<kField>(self).Add(text);
}

// The strings are the names that scripts use, and several differ from the field: GetHeadID is
// "HeadID", SoundBG is "SoundBGState", and PropTimeSpanInfo differs only in the case of one
// letter. They must not be brought into line with the fields, or scripts would miss them.
void DescribeValues(TypeBuilder<Self>& user) {
    DescribeValue<&User::UnionId>(user, "UnionID");
    DescribeValue<&User::GetHeadID>(user, "HeadID");
    DescribeValue<&User::SoundBG>(user, "SoundBGState");
    DescribeValue<&User::SoundEffect>(user, "SoundEffectState");
    DescribeValue<&User::ContinueFailedNum>(user, "ContinueFailedNum");
    DescribeValue<&User::NpcData>(user, "NpcData");
    DescribeValue<&User::LoopActivityData>(user, "LoopActivityData");
    DescribeValue<&User::TownInfo>(user, "TownInfo");
    DescribeValue<&User::FirstPlayWindSurfActID>(user, "FirstPlayWindSurfActID");
    DescribeValue<&User::HasConvertActTime>(user, "HasConvertActTime");
    // Setting this does not switch the tables; in this file only the constructor does so.
    DescribeValue<&User::PayStage>(user, "PayStage");
    DescribeValue<&User::LastPurcaseTimeStamp>(user, "LastPurcaseTimeStamp");
    DescribeValue<&User::AdvancedLevel>(user, "AdvancedLevel");
    DescribeValue<&User::AdvancedCurrentLevel>(user, "AdvancedCurrentLevel");
    DescribeValue<&User::AdvancedLevelOpenShow>(user, "AdvancedLevelOpenShow");
    DescribeValue<&User::FullLifeTicks>(user, "FullLifeTicks");
    DescribeValue<&User::PropTimeSpanInfo>(user, "PropTimespanInfo");
    // Level uses the member functions, so scripts get the repair on reading and the messages on
    // writing. LevelIsDone is a number in the record: only 1 reads as true.
    user.Property("Level", &Self::Level, &Self::SetLevel)
        .Property("LevelForUi", [](Self& self) { return ToText(self.Level()); })
        .Property(
            "LevelIsDone", [](Self& self) { return self.UserData().LevelIsDone() == 1; },
            [](Self& self, bool isDone) { self.UserData().LevelIsDone.Set(isDone); })
        .Property("SelectingHeroId", &Self::SelectingHeroId,
                  [](Self& self, int id) { self.UserData().SelectingHeroId.Set(id); })
        .Property("NoticeState", &Read<&User::Notice>, &Self::SetNoticeState)
        .Property("NewUserLayer", &Read<&User::NewUserLayer>, &Self::SetNewUserLayer)
        .Property("MaxNewUserLayer", &Read<&User::MaxNewUserLayer>);
}

void DescribeCollections(TypeBuilder<Self>& user) {
    DescribeIdSet<&User::BrannockAlreadyGuideList>(user, "AlreadyGuide", "SaveGuide", "groupId");
    DescribeIdSet<&User::EquipedGoodsIdList>(user, "EquipedGoodsIdList", "AddEquipedGoodsId", "goodsId");
    DescribeIdSet<&User::GotLevelFreePropAwardList>(user, "GotLevelFreePropAwardList", "AddLevelFreePropAwardList",
                                                    "level");
    DescribeIdSet<&User::BattlepassBoughtIds>(user, "BattlepassBoughtIds", "SaveBattlepassBoughtIds", "actyId");
    DescribeNumberMap<&User::actorBubbleAppearCount, std::string, -1>(user, "GetBubbbleCountBaseID",
                                                                      "SetBubbbleCountBaseID", "id", "count");
    DescribeNumberMap<&User::actorBubbleAppearLastTime, std::string, -1>(
        user, "GetBubbleLastTimeAppearBaseID", "SetBubbleLastTimeAppearBaseID", "id", "timeTamp");
    DescribeNumberMap<&User::ActivityStartTime, int, 0>(user, "GetActivityStartTimeStamp", "SetActivityStartTime",
                                                        "activityType", "timeStamp");
    // The one number map here that lives in the activity record. Since a missing key reads as 0,
    // scripts need HasActivityKey to tell it from a stored 0.
    DescribeNumberMap<&Activity::ActivityData, int, 0>(user, "GetActivityData", "SetActivityData", "key", "value");
    DescribeTextMap<&User::ActivityTypeAndData>(user, "GetActivityDataBaseActivityType",
                                                "SetActivityDataUseActivityType");
    DescribeTextMap<&User::ActivityTypeAndPayStage>(user, "GetActivityPayStageUseActivityType",
                                                    "SetActivityPayStageUseActivityType");
    user.Method("RemoveEquipedGoodsId", [](Self& self, int id) { self.UserData().EquipedGoodsIdList().Remove(id); },
                {"goodsId"})
        .Method("ClearEquipedGoodsIdList", &Self::ClearEquipedGoodsIdList)
        .Property("HelpLifeList", &Read<&User::HelpLifeList>)
        .Method("SaveHelpList", &AssignTexts<&User::HelpLifeList>, {"arrHelpStr"})
        .Property("AdvancedUseLevelList", &Read<&User::AdvancedUseLevelList>)
        .Method("SaveHellUseLevelList", &Self::SaveHellUseLevelList, {"id"})
        .Method("IsInHellUseLevelList", &Self::IsInHellUseLevelList, {"id"})
        .Method("ClearHellUseLevelList", [](Self& self) { self.UserData().AdvancedUseLevelList().Clear(); })
        .Method("GetLimitBuyTimes", [](Self& self, int id) { return self.UserData().LimitBuyTimes().ValueOr(id); },
                {"nStoreID"})
        .Method("AddLimitBuyTimes", &Self::AddLimitBuyTimes, {"nStoreID"})
        .Property("IsBoughtProduct", &Self::IsBoughtProduct)
        .Method("MaxStorePrice", &Self::MaxStorePrice)
        .Property("LimitOnceGoodsDic", &Read<&User::LimitOnceGoods>)
        .Property("ActivityData", &Read<&Activity::ActivityData>)
        .Method("HasActivityKey",
                [](Self& self, int key) { return self.m_StorageActivityInfo->ActivityData().ContainsKey(key); },
                {"key"});
}

void DescribeChat(TypeBuilder<Self>& user) {
    using Uid = const std::string&;
    // GetChatData answers "" for an unknown uid, which looks the same as an empty saved chat;
    // HasChatData tells them apart. AddToContactList has no check for duplicates, unlike the id
    // sets above.
    user.Property("ChatData", &Read<&Chat::ChatData>)
        .Method("HasChatData", [](Self& self, Uid uid) { return self.m_StorageChatInfo->ChatData().ContainsKey(uid); },
                {"uid"})
        .Method("GetChatData", [](Self& self, Uid uid) { return self.m_StorageChatInfo->ChatData().ValueOr(uid, ""); },
                {"uid"})
        .Method("SaveChatData", &SetText<&Chat::ChatData>, {"uid", "content"})
        .Method("DeleteChatData", [](Self& self, Uid uid) { self.m_StorageChatInfo->ChatData().Remove(uid); }, {"uid"})
        .Method("GetAllChatKeys", [](Self& self) { return self.m_StorageChatInfo->ChatData().Entries().Keys(); })
        .Property("ContactList", &Read<&Chat::ContactList>)
        .Method("GetChatContactList", [](Self& self) { return self.m_StorageChatInfo->ContactList().Items(); })
        .Method("AddToContactList",
                [](Self& self, const OptionalText& contact) { self.m_StorageChatInfo->ContactList().Add(contact); },
                {"content"})
        .Method("RefreshContactList", &AssignTexts<&Chat::ContactList>, {"newArray"});
}

}  // namespace

void DescribeUserProfile(TypeRegistry& types) {
    auto user = types.Class<C_UserInfo>("C_UserInfo");
    user.Method("Init", &Self::Init)
        .Method("ReloadData", &Self::ReloadData)
        .Method("Update", &Self::Update)
        .Method("SetUserDefaultData", &Self::SetUserDefaultData)
        .Property("UserData", &Self::UserData)
        .Property("m_StorageActivityInfo", &Self::m_StorageActivityInfo)
        .Property("m_StorageChatInfo", &Self::m_StorageChatInfo)
        .Property("BuyGoodsList", &Self::BuyGoodsList);
    // The three helpers add to the same builder, so all members end up on one script class.
    DescribeValues(user);
    DescribeCollections(user);
    DescribeChat(user);
}

}  // namespace brannock::progress
