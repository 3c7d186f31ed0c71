// Every file and stored value on the road to the main scene, missing, empty, cut short and of the wrong type, in the
// manner of a fault-injection test: the start reaches the main scene within a bounded number of frames or ends with
// one line and status 2, the log names what was wrong, and what was stored is still in the data folder.
#include <regex>

#include "app/options.h"
#include "base/collections.h"
#include "base/json.h"
#include "base/text.h"
#include "dev_server/dev_server.h"
#include "engine/prefs/prefs.h"
#include "support/journey.h"
#include "support/tables.h"

namespace brannock {
namespace {

namespace Prefs = engine::Prefs;
using testing::HasSubstr;

enum class Damage { Missing, Empty, CutShort, WrongType };
constexpr Damage kDamages[] = {Damage::Missing, Damage::Empty, Damage::CutShort, Damage::WrongType};

const char* NameOf(Damage damage) {
    constexpr const char* names[] = {"missing", "empty", "cut short", "of the wrong type"};
    return names[static_cast<int>(damage)];
}

enum class Where {
    Resource,    // a file of the built-in resources
    Store,       // the key-value store itself
    UserModule,  // a module of the per-user save text
    Global,      // a global save module, an entry of its own
    Setting,     // a stored setting that holds a number
    TextSetting  // a stored setting that holds a text
};

struct Input {
    const char* name;
    Where where;
    // Only the built-in resources without which nothing can be shown end the run.
    bool isFatal = false;
};

constexpr Input kInputs[] = {
    {"Settings/GameConfig.json", Where::Resource},
    {"Settings/Layers.json", Where::Resource},
    {"Settings/VekPSetting.json", Where::Resource},
    {"Settings/Servers.json", Where::Resource, true},
    {"Assets/Brannock/Res/TableData/ConfData.bytes", Where::Resource, true},
    {"Assets/Brannock/Res/ConditionData/AnimCurveData.asset", Where::Resource},
    {"Assets/Brannock/Res/Emoji/EmojiConfigData.asset", Where::Resource},
    {"Assets/Brannock/Res/UI/Chat/Emoji.prefab", Where::Resource},
    {"Assets/Brannock/Scenes/Launch.scene", Where::Resource, true},
    {"Assets/Brannock/Res/UI/Startup/Loading.prefab", Where::Resource, true},
    {"Assets/Brannock/Res/UI/Startup/Splash.prefab", Where::Resource, true},
    {"Assets/Brannock/Res/UI/Startup/DialogForm.prefab", Where::Resource, true},
    {"Assets/Brannock/Res/UI/Startup/Announcement.prefab", Where::Resource, true},
    {"Assets/Brannock/Res/UI/Startup/UpdateResourceForm.prefab", Where::Resource, true},
    {"Assets/Brannock/Scenes/Main.scene", Where::Resource, true},
    {"prefs.db", Where::Store},
    {"StorageVersion", Where::UserModule},
    {"StorageUserInfo", Where::UserModule},
    {"StorageMapInfo", Where::UserModule},
    {"StorageTaskInfo", Where::UserModule},
    {"StorageActivityInfo", Where::UserModule},
    {"StorageVisitInfo", Where::UserModule},
    {"StorageAccountInfo", Where::Global},
    {"StorageChatInfo", Where::Global},
    {"ServerTypeKey", Where::Setting},
    {"IsDebug", Where::Setting},
    {"GameServerConst", Where::TextSetting},
};

// A JSON value where another was expected, which is also no database and no script.
constexpr const char* kWrongKind = R"([["wrong", "kind"]])";

// What a text of the test stands for when the value is the number 7.
constexpr const char* kNumber = "(the number 7)";

std::string CutShort(const std::string& text) { return text.substr(0, text.size() / 2); }

std::vector<Path> DamagedCopies(const Path& folder) {
    std::vector<Path> copies;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (Contains(file.path().filename().string(), ".damaged-")) copies.push_back(file.path());
    }
    return copies;
}

class DamagedStart : public Journey, public testing::WithParamInterface<Input> {
protected:
    static constexpr int kFrames = 1500;

    DamagedStart() { Script("print('main');"); }

    // A start from nothing leaves a save, and its data folder is where each damage begins.
    void SetUp() override {
        if (GetParam().where == Where::Resource) return;
        const auto seeded = Play({"--data", m_seed.Root()});
        ASSERT_THAT(seeded.lines, testing::ElementsAre("main")) << seeded.log;
    }

    // Damages the input and returns what it then holds: the bytes that must not be lost.
    std::optional<std::string> Apply(Damage damage, const Path& resources, const Path& data) const {
        const Input& input = GetParam();
        switch (input.where) {
            case Where::Resource: return DamageFile(damage, resources / input.name);
            case Where::Store: return DamageFile(damage, data / input.name);
            case Where::UserModule: return DamageUserModule(damage, data);
            case Where::Global: return DamageEntry(damage, data, input.name, true);
            case Where::Setting:
            case Where::TextSetting: return DamageEntry(damage, data, input.name, false);
        }
        return std::nullopt;
    }

    static std::optional<std::string> DamageFile(Damage damage, const Path& file) {
        const std::string original = ReadFile(file);
        std::filesystem::remove(file);
        switch (damage) {
            case Damage::Missing: return std::nullopt;
            case Damage::Empty: WriteFile(file, ""); return std::nullopt;
            case Damage::CutShort: WriteFile(file, CutShort(original)); break;
            case Damage::WrongType: WriteFile(file, kWrongKind); break;
        }
        return ReadFile(file);
    }

    // The module's text within the user's entry; the whole entry is what must survive.
    std::optional<std::string> DamageUserModule(Damage damage, const Path& data) const {
        const Store store(data);
        const std::string prefix = std::string(GetParam().name) + ":";
        std::vector<std::string> entries = Split(Prefs::GetString("0"), ';', EmptyPieces::Drop);
        const auto module = std::ranges::find_if(entries, [&](const auto& entry) { return entry.starts_with(prefix); });
        if (module == entries.end()) entries.push_back(prefix + "{}");
        auto& entry = module == entries.end() ? entries.back() : *module;
        const std::string json = entry.substr(prefix.size());
        switch (damage) {
            case Damage::Missing: entry.clear(); break;
            case Damage::Empty: entry = prefix; break;
            case Damage::CutShort: entry = prefix + CutShort(json); break;
            case Damage::WrongType: entry = prefix + kWrongKind; break;
        }
        std::erase(entries, "");
        const std::string text = entries.empty() ? "" : Join(entries, ";") + ";";
        Prefs::SetString("0", text);
        Prefs::Save();
        return damage == Damage::Missing || damage == Damage::Empty ? std::nullopt : std::optional(text);
    }

    std::optional<std::string> DamageEntry(Damage damage, const Path& data, const std::string& key,
                                           bool isModule) const {
        const Store store(data);
        std::string seeded = Prefs::GetString(key);
        if (seeded.empty()) seeded = isModule ? R"({"m_storageKey":")" + key + R"("})" : R"({"a":"1","b":"2"})";
        const bool isNumber = GetParam().where == Where::Setting;
        switch (damage) {
            case Damage::Missing: Prefs::DeleteKey(key); break;
            case Damage::Empty: Prefs::SetString(key, ""); break;
            case Damage::CutShort:
                isNumber ? Prefs::SetString(key, "1") : Prefs::SetString(key, CutShort(seeded));
                break;
            case Damage::WrongType:
                isNumber || isModule ? Prefs::SetString(key, kWrongKind) : Prefs::SetInt(key, 7);
                break;
        }
        Prefs::Save();
        if (damage == Damage::Missing || (damage == Damage::Empty && !isNumber)) return std::nullopt;
        return Prefs::GetString(key, kNumber);
    }

    // Still stored as it was, or kept aside byte for byte.
    void ExpectKept(const std::string& damaged, const Path& data) const {
        std::vector<std::string> kept;
        for (const Path& copy : DamagedCopies(data)) kept.push_back(ReadFile(copy));
        const Input& input = GetParam();
        if (input.where == Where::Store) {
            EXPECT_THAT(kept, testing::ElementsAre(damaged));
            // And the game saves afresh beside it.
            const Store store(data);
            EXPECT_THAT(Prefs::GetString("0"), HasSubstr("StorageUserInfo:"));
            return;
        }
        if (Contains(kept, damaged)) return;
        const Store store(data);
        const std::string key = input.where == Where::UserModule ? "0" : input.name;
        if (damaged == kNumber) {
            EXPECT_EQ(Prefs::GetInt(key), 7) << key << " is lost";
        } else {
            EXPECT_EQ(Prefs::GetString(key, kNumber), damaged) << key << " is lost";
        }
    }

    TempFolder m_seed;
};

TEST_P(DamagedStart, GoesOnOrEndsWithOneLineAndLosesNothing) {
    const Input& input = GetParam();
    for (const Damage damage : kDamages) {
        SCOPED_TRACE(std::string(input.name) + " " + NameOf(damage));
        const TempFolder resources, data;
        std::filesystem::copy(app::BuiltSample(), resources.Root(), std::filesystem::copy_options::recursive);
        if (input.where != Where::Resource) {
            std::filesystem::copy(m_seed.Root(), data.Root(), std::filesystem::copy_options::recursive);
        }
        const std::optional<std::string> damaged = Apply(damage, resources.Root(), data.Root());
        const auto result = Play({"--resources", resources.Root(), "--data", data.Root(), "--frames", ToText(kFrames)});

        const bool isFatal = input.isFatal;
        const std::string name = Path(input.name).filename().string();
        if (isFatal) {
            EXPECT_EQ(result.status, 2) << result.log;
            const auto lines = Split(result.log, '\n');
            const auto ending = std::ranges::count_if(lines, [](const std::string& line) {
                return line.starts_with("brannock: ") || line.starts_with("[error] brannock: ");
            });
            EXPECT_EQ(ending, 1) << result.log;
            // It is the last line written; what follows it continues its message.
            const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
                return line.starts_with("[") || line.starts_with("brannock: ");
            });
            ASSERT_NE(last, lines.rend()) << result.log;
            EXPECT_THAT(*last, testing::ContainsRegex("^(\\[error\\] )?brannock: ")) << result.log;
            EXPECT_THAT(result.log, HasSubstr(name));
        } else {
            EXPECT_THAT(result.lines, testing::ElementsAre("main")) << result.log;
            // Nothing is wrong with a new installation, nor with settings that a build leaves to their defaults.
            const bool isHarmless =
                input.where == Where::Resource
                    ? damage == Damage::Missing && std::string_view(input.name).starts_with("Settings/")
                    : damage == Damage::Missing || !damaged;
            if (!isHarmless) {
                EXPECT_THAT(result.log, HasSubstr(name));
            }
        }
        if (damaged && input.where != Where::Resource) ExpectKept(*damaged, data.Root());
    }
}

// The cases as a new player met them: each once held the start on the loading screen for good.
class DamagedStartCase : public Journey {
protected:
    DamagedStartCase() { Script("print('main');"); }
};

TEST_F(DamagedStartCase, AGoodsRowWhoseCellsCannotBeReadIsLeftOut) {
    WriteSampleTables(m_overlay.Root(), R"({"ConfGoods": [{"id": 999, "Name": null, "Description": null,
        "Icon": null, "GiftQuality": null, "ConsumeType": null, "ConsumeNum": null, "GoodsType": null}]})");
    const auto result = Play({"--frames", "1500"});
    EXPECT_THAT(result.lines, testing::ElementsAre("main")) << result.log;
    EXPECT_THAT(result.log, testing::ContainsRegex("ConfGoods.*id:999"));
}

TEST_F(DamagedStartCase, AServerTypeWithoutAddressesStartsOffline) {
    for (const int serverType : {7, 113}) {
        const TempFolder data;
        {
            const Store store(data.Root());
            Prefs::SetInt("ServerTypeKey", serverType);
            Prefs::Save();
        }
        const auto result = Play({"--data", data.Root(), "--frames", "1500"});
        EXPECT_THAT(result.lines, testing::ElementsAre("main")) << result.log;
        EXPECT_THAT(result.log, HasSubstr("url is null"));
        const Store store(data.Root());
        EXPECT_EQ(Prefs::GetInt("ServerTypeKey"), serverType);
    }
}

// Only the scene itself is essential to the first area: what it refers to is named and left out.
TEST_F(DamagedStartCase, AResourceOfTheFirstAreaThatIsMissingOrDamagedIsNamedAndLeftOut) {
    const std::string scene = "Assets/Brannock/Scenes/Main.scene", parts = "Assets/Brannock/Res/OrchelMap/Parts/";
    const std::string tree = "Assets/Brannock/Res/OrchelMap/Art/Tree.svg", sound = "Assets/Test/Chime.wav";
    // The sample's first area has no sound, so the test's own copy of the scene gives it one.
    std::string withSound = ReadFile(app::BuiltSample() / scene);
    withSound.insert(withSound.find('[', withSound.find(R"("objects")")) + 1,
                     R"({"name": "Chime", "components": {"AudioSource": {"clip": ")" + sound + R"("}}},)");
    m_overlay.Write(scene, withSound);
    constexpr const char* kPngThenGarbage = "\x89PNG\r\n\x1a\ngarbage";
    const struct {
        std::string file;
        std::optional<std::string> contents;
    } cases[] = {{tree, std::nullopt},
                 {tree, "<svg"},
                 {tree, kPngThenGarbage},
                 {parts + "Upright.prefab", std::nullopt},
                 {parts + "Upright.prefab", "{"},
                 {parts + "appear.anim", R"({"type": "AnimationClip", "length": "long"})"},
                 {sound, std::nullopt},
                 {sound, "RIFF"}};
    for (const auto& [file, contents] : cases) {
        SCOPED_TRACE(file + " " + contents.value_or("missing"));
        const TempFolder resources, data;
        std::filesystem::copy(app::BuiltSample(), resources.Root(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(resources / file);
        if (contents) WriteFile(resources / file, *contents);
        const auto result = Play({"--resources", resources.Root(), "--data", data.Root(), "--frames", "1500"});
        EXPECT_THAT(result.lines, testing::ElementsAre("main")) << result.log;
        EXPECT_THAT(result.log, testing::ContainsRegex(file + ".* It is left out."));
    }
}

// The ways in which a copy or an author damages a file that the start loads by name.
enum class Harm { Cut, BytesFlipped, Empty, WrongTypes, OwnTemplate, PathClimbsOut };

const char* NameOf(Harm harm) {
    constexpr const char* names[] = {"cut short",          "bytes flipped",    "empty",
                                     "of the wrong types", "its own template", "named by a path that climbs out"};
    return names[static_cast<int>(harm)];
}

// The first bytes and some in the middle, each bit of them turned over.
std::string Flipped(std::string text) {
    for (const size_t at : {size_t{0}, size_t{1}, size_t{2}, text.size() / 2, text.size() / 2 + 1})
        text[at] = static_cast<char>(~text[at]);
    return text;
}

struct NamedFile {
    std::string path;
    // What the file holds when its values have the wrong types.
    std::string wrongTypes;
    std::vector<Harm> harms;
};

// Each once held the start for good, or ended it: a clip of the heroine, loaded before the house counts her as there;
// the template that the first area's scene roots in; a clip that a template of the launch scene names.
TEST_F(DamagedStartCase, AFileThatAStartNamesIsLeftOutInEachWayItCanBeDamaged) {
    using enum Harm;
    const std::string scene = "Assets/Brannock/Scenes/Main.scene";
    const std::string house = "Assets/Brannock/Res/OrchelMap/Parts/HouseRoot.prefab";
    const std::string clip = R"({"type": "AnimationClip", "length": "long", "tracks": {"path": 7}})";
    const NamedFile files[] = {
        {"Assets/Brannock/Res/OrchelMap/Actions/1s/Heroine/Animation/idleloop.anim",
         clip,
         {Cut, BytesFlipped, Empty, WrongTypes}},
        {house,
         R"({"components": {"Transform": {"position": "here"}}, "children": 7})",
         {Cut, BytesFlipped, Empty, WrongTypes, OwnTemplate, PathClimbsOut}},
        {"Assets/Brannock/Res/UI/Startup/Splash.anim", clip, {Cut, BytesFlipped, Empty, WrongTypes}},
    };
    for (const auto& [file, wrongTypes, harms] : files) {
        const std::string original = ReadFile(app::BuiltSample() / file);
        for (const Harm harm : harms) {
            SCOPED_TRACE(file + " " + NameOf(harm));
            // An overlay of the case's own over the test's, and the data folder of a new installation.
            const TempFolder overlay, outside, data;
            std::string named = file;
            switch (harm) {
                case Cut: overlay.Write(file, CutShort(original)); break;
                case BytesFlipped: overlay.Write(file, Flipped(original)); break;
                case Empty: overlay.Write(file, ""); break;
                case WrongTypes: overlay.Write(file, wrongTypes); break;
                case OwnTemplate: overlay.Write(file, R"({"template": ")" + file + R"("})"); break;
                case PathClimbsOut:
                    // A sound copy of the template beside the overlay, where no resource may come from.
                    outside.Write(Path(file).filename(), original);
                    named = "Assets/../../" + outside.Root().filename().string() + "/" + Path(file).filename().string();
                    overlay.Write(scene, ReplaceAll(ReadFile(app::BuiltSample() / scene), file, named));
                    break;
            }
            const auto result = Play({"--overlay", overlay.Root(), "--data", data.Root(), "--frames", "1500"});
            EXPECT_EQ(result.status, 0);
            EXPECT_THAT(result.lines, testing::ElementsAre("main")) << result.log;
            EXPECT_THAT(result.log, testing::ContainsRegex(named + ".* It is left out."));
        }
    }
}

// In package mode the start waits for the splash to end: one without its clip ends at once.
TEST_F(DamagedStartCase, ASplashWithoutItsClipEndsAtOnceWhereTheStartWaitsForIt) {
    const std::string launch = "Assets/Brannock/Scenes/Launch.scene";
    m_overlay.Write(launch, ReplaceAll(ReadFile(app::BuiltSample() / launch), R"("Updatable")", R"("Package")"));
    m_overlay.Write("Assets/Brannock/Res/UI/Startup/Splash.anim", "{");
    const auto result = Play({"--frames", "100"});
    EXPECT_THAT(result.log, testing::ContainsRegex("Splash.anim.* It is left out."));
    // The line that the splash procedure writes as it leaves.
    EXPECT_THAT(result.log, HasSubstr("Orv ProcedureSplash: ")) << result.log;
}

class DamagedSaveThread : public Journey {
protected:
    DamagedSaveThread() { m_server.WriteOverlay(m_overlay.Root()); }

    std::vector<std::string> Online(const std::string& script) {
        Script(R"(
            const user = client.User, net = native.TSNetworkExtension;
            const logins = n => until(() => user.LoginTimes >= n && net.CheckClanServerStatus());
        )" + script);
        const auto result = Play({"--real-time", "--network", "lan"});
        EXPECT_EQ(result.status, 0) << result.log;
        return result.lines;
    }
    std::string CloudSave() {
        return m_server.WithBackend([](dev_server::Backend& backend) { return backend.accounts.at(0).playdata; });
    }

    dev_server::DevServer m_server;
};

TEST_F(DamagedSaveThread, ASaveStartedAfreshNeverReplacesTheCloudSave) {
    Online("await logins(1); for (let i = 0; i < 200; ++i) user.UserInfo.ChangeGoodsCount(1, 1, 0);");
    const std::string cloudSave = CloudSave();
    ASSERT_THAT(cloudSave, HasSubstr(R"("m_goodsCount":{"1":700)"));

    std::string damaged;
    {
        const Store store(m_data.Root());
        const std::string key = ToText(Json::Parse(Prefs::GetString("StorageAccountInfo"))["m_Uid"].AsInt());
        damaged = ReplaceAll(Prefs::GetString(key), R"("m_goodsCount":{"1":700)", R"("m_goodsCount":{"1":)");
        Prefs::SetString(key, damaged);
        Prefs::Save();
    }
    // The player is offered the cloud save, and nothing goes up meanwhile.
    EXPECT_THAT(Online("await logins(1); print(native.PublicTools.Instance.isLocalDataDifferentCloud);"),
                testing::ElementsAre("true"));
    EXPECT_EQ(CloudSave(), cloudSave);
    std::vector<std::string> kept;
    for (const Path& copy : DamagedCopies(m_data.Root())) kept.push_back(ReadFile(copy));
    EXPECT_THAT(kept, testing::ElementsAre(damaged));
}

// The account record is read before the save it selects; its loss once took a player who had logged in back to the
// save from before the first login, or to a new player's, with the login identifiers gone.
TEST_F(DamagedSaveThread, ALostAccountRecordIsFoundAgainWithTheAccountsSave) {
    Online("await logins(1); for (let i = 0; i < 200; ++i) user.UserInfo.ChangeGoodsCount(1, 1, 0);");
    std::string record, key;
    {
        const Store store(m_data.Root());
        record = Prefs::GetString("StorageAccountInfo");
        key = ToText(Json::Parse(record)["m_Uid"].AsInt());
    }
    ASSERT_NE(key, "0");
    const std::string identifiers = Json::Parse(record)["m_UserServerIdentifilerDict"].ToString();
    const std::string other = ToText(Json::Parse(key).AsInt() + 1);
    std::string formerSave;
    {
        const Store store(m_data.Root());
        // A former account's save, as a login that gave another id leaves it, saved before the account's.
        formerSave = std::regex_replace(Prefs::GetString(key), std::regex(R"("m_localLastSavedTicks":\d+)"),
                                        R"("m_localLastSavedTicks":1)");
    }
    const TempFolder seed;
    std::filesystem::copy(m_data.Root(), seed.Root(), std::filesystem::copy_options::recursive);
    // Cut where the id still reads, and of another kind, where only the store names the account.
    const struct {
        std::string damaged;
        // A save under another id; none where empty.
        std::string otherSave;
    } cases[] = {{CutShort(record), ""}, {std::string(kWrongKind), ""}, {std::string(kWrongKind), formerSave}};
    for (const auto& [damaged, otherSave] : cases) {
        SCOPED_TRACE(damaged + (otherSave.empty() ? "" : ", beside a former account's save"));
        std::filesystem::remove_all(m_data.Root());
        std::filesystem::copy(seed.Root(), m_data.Root(), std::filesystem::copy_options::recursive);
        {
            const Store store(m_data.Root());
            Prefs::SetString("StorageAccountInfo", damaged);
            if (!otherSave.empty()) Prefs::SetString(other, otherSave);
            Prefs::Save();
        }
        Script("print(client.User.GetUID(), client.User.UserInfo.GetGoodsCount(1));");
        const auto result = Play();
        EXPECT_THAT(result.lines, testing::ElementsAre(key + " 700")) << result.log;
        EXPECT_THAT(result.log, HasSubstr("StorageAccountInfo is taken from the save of user " + key));
        const Store store(m_data.Root());
        const Json now = Json::Parse(Prefs::GetString("StorageAccountInfo"));
        EXPECT_EQ(ToText(now["m_Uid"].AsInt()), key);
        EXPECT_EQ(now["m_UserServerIdentifilerDict"].ToString(), identifiers);
        EXPECT_THAT(Prefs::GetString(key), HasSubstr(R"("m_goodsCount":{"1":700)"));
        EXPECT_EQ(Prefs::GetString(other), otherSave);
    }
}

// Where the store cannot say for certain whose the record was, another account's save could be taken: the player
// starts as before the first login, and the damaged text is kept.
TEST_F(DamagedSaveThread, ALostAccountRecordWithoutACertainSaveStartsAsBeforeTheFirstLogin) {
    Online("await logins(1);");
    std::string key, accountSave;
    {
        const Store store(m_data.Root());
        key = ToText(Json::Parse(Prefs::GetString("StorageAccountInfo"))["m_Uid"].AsInt());
        accountSave = Prefs::GetString(key);
    }
    ASSERT_NE(key, "0");
    const std::string other = ToText(Json::Parse(key).AsInt() + 1);
    const TempFolder seed;
    std::filesystem::copy(m_data.Root(), seed.Root(), std::filesystem::copy_options::recursive);
    const auto stamped = [&](const std::string& stamp) {
        return std::regex_replace(accountSave, std::regex(R"("m_localLastSavedTicks":\d+)"),
                                  R"("m_localLastSavedTicks":)" + stamp);
    };
    // A former account's save, as a login that gave another id leaves it, saved later by a clock since turned back.
    const std::string stampedLater = stamped("9999999999");
    ASSERT_NE(stampedLater, accountSave);
    const struct {
        const char* damage;
        std::string record;
        // A save under another id; none where empty.
        std::string otherSave;
        std::string ownSave;
    } cases[] = {
        {"no id, and two saves of one time", std::string(kWrongKind), accountSave, accountSave},
        {"no id, and another account's save stamped later", std::string(kWrongKind), stampedLater, accountSave},
        {"no id, and the account's own stamp unreadable", std::string(kWrongKind), stamped("1"), stamped(R"("x")")},
        {"no id, and the account's own stamp null", std::string(kWrongKind), stamped("1"), stamped("null")},
        {"an id without a save on the device", R"({"m_Uid":)" + other + R"(,"m_Us)", "", accountSave},
    };
    for (const auto& [damage, record, otherSave, ownSave] : cases) {
        SCOPED_TRACE(damage);
        std::filesystem::remove_all(m_data.Root());
        std::filesystem::copy(seed.Root(), m_data.Root(), std::filesystem::copy_options::recursive);
        {
            const Store store(m_data.Root());
            Prefs::SetString("StorageAccountInfo", record);
            if (!otherSave.empty()) Prefs::SetString(other, otherSave);
            Prefs::SetString(key, ownSave);
            Prefs::Save();
        }
        Script("print(client.User.GetUID());");
        const auto result = Play();
        EXPECT_THAT(result.lines, testing::ElementsAre("0")) << result.log;
        EXPECT_THAT(result.log, HasSubstr("StorageAccountInfo starts afresh"));
        std::vector<std::string> kept;
        for (const Path& copy : DamagedCopies(m_data.Root())) kept.push_back(ReadFile(copy));
        EXPECT_THAT(kept, testing::ElementsAre(record));
        const Store store(m_data.Root());
        EXPECT_EQ(Prefs::GetString(key), ownSave);
        EXPECT_EQ(Prefs::GetString(other), otherSave);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, DamagedStart, testing::ValuesIn(kInputs), [](const auto& info) {
    std::string name = Path(info.param.name).filename().string();
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

}  // namespace
}  // namespace brannock
