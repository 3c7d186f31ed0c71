#include "base/codec.h"
#include "base/credentials.h"
#include "base/date_time.h"
#include "base/geometry.h"
#include "base/json_record.h"
#include "support/checks.h"

namespace brannock {
namespace {

struct Purse {
    int64_t word = 0;
    float rate = 2;
    OptionalText owner = "nobody";
    OrderedMap<int, std::vector<int>> slots;

    static void Fields(auto& self, auto&& field) {
        field("word", self.word);
        field("rate", self.rate);
        field("owner", self.owner);
        field("slots", self.slots);
    }
};

TEST(Json, ARecordKeepsOrderAndAll64Bits) {
    const auto purse =
        FromJson<Purse>(Json::Parse(R"({"slots":{"9":[1],"2":[]},"owner":null,"word":-9007199254740993})"));
    EXPECT_EQ(ToJson(purse), R"({"word":-9007199254740993,"rate":2.0,"owner":null,"slots":{"9":[1],"2":[]}})");
}

TEST(Json, BadInputIsAnError) {
    for (const std::string& text :
         std::vector<std::string>{"", "{", "[]", R"({"word":1.5})", R"({"slots":{"x":[]}})", std::string(9999, '[')}) {
        EXPECT_TRUE(ErrorOf([&] { FromJson<Purse>(Json::Parse(text)); })) << text;
    }
}

TEST(Json, TextsAreEscapedByStyleAndAlwaysReadBack) {
    const std::string text = "a;\"\né😀";
    EXPECT_EQ(ToJson(text, {.alsoEscape = ";"}), R"("a\u003b\"\né😀")");
    EXPECT_EQ(ToJson(text, {.asciiOnly = true}), R"("a;\"\n\u00E9\uD83D\uDE00")");
    EXPECT_EQ(Json::Parse(ToJson(std::string("cut\xE4\xB8"))).AsText(), "cut\uFFFD");
}

TEST(Number, ParsesStrictlyAndRoundsToEven) {
    EXPECT_EQ(Parse<int>(" +12 "), 12);
    EXPECT_EQ(ErrorOf([] { Parse<int>("1.0"); }), ErrorKind::Format);
    EXPECT_EQ(ErrorOf([] { Parse<int>("2147483648"); }), ErrorKind::Overflow);
    // An exponent at the very end of its own type's range still gives the number's infinity or zero.
    EXPECT_EQ(Parse<double>("10e9223372036854775807"), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::signbit(Parse<float>("-0.01e-9223372036854775808")));
    EXPECT_EQ(Parse<float>("-0.01e-9223372036854775808"), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(NAN), INT32_MIN);
    EXPECT_EQ(ToText(0.1f), "0.1");
}

TEST(Text, CompositeFormat) {
    const std::string arguments[] = {"x", "y"};
    EXPECT_EQ(FormatComposite("{1}{{{0:D2}}}", arguments), "y{x}");
    EXPECT_EQ(FormatComposite("{0,3}|{1,-3:D2}|{0,0}|{0, -1}", arguments), "  x|y  |x|x");
    EXPECT_EQ(FormatComposite("{0,-999999}", arguments).size(), 999999);

    const FormatArgument numbers[] = {{"3.14159", 3.14159},
                                      {"-42", int64_t{-42}},
                                      {"1234567.891", 1234567.891},
                                      {"1234", int64_t{1234}},
                                      {"5", int64_t{5}},
                                      {"2.5", 2.5},
                                      {"0.125", 0.125},
                                      {"1.005", 1.005},
                                      {"-3.5", -3.5},
                                      {"9.5", 9.5},
                                      {"0.0000985", 0.0000985}};
    const std::pair<const char*, const char*> formatted[] = {
        {"{0:F2}|{0:F0}|{0:E}|{0:G3}|{0:R}", "3.14|3|3.141590E+000|3.14|3.14159"},
        {"{1:D4}|{1:x}|{1:X8}|{1:N1}|{1:P0}|{1:C}|{1,6:D3}",
         "-0042|ffffffd6|FFFFFFD6|-42.0|-4,200 %|(\u00a442.00)|  -042"},
        {"{2:N}|{2:e2}|{2:C0}", "1,234,567.89|1.23e+006|\u00a41,234,568"},
        {"{0:0.00}|{0:#.#}|{0:000}|{1:#,##0.0}|{1:0;(0)}|{2:#,##0}|{0:0%}|{0:'x'0.0' m'}",
         "3.14|3.1|003|-42.0|(42)|1,234,568|314%|x3.1 m"},
        // Literals stay among the placeholders, the digits filling them from the right.
        {"{3:00-00}|{3:0-0}|{3:(###) #}|{3:0'h'0\\m}|{4:00-00}|{1:#-#}|{3:#,#-00}|{0:#0.0-0}",
         "12-34|123-4|(123) 4|123h4m|00-05|-4-2|1,2-34|3.1-4"},
        // A half is rounded away from zero, by the custom formats after fifteen significant digits.
        {"{5:0}|{5:F0}|{6:0.00}|{6:F2}|{7:F2}|{7:0.00}|{8:0}|{8:N0}|{5:P0}", "3|3|0.13|0.13|1.00|1.01|-4|-4|250 %"},
        {"{5:E0}|{6:E1}|{8:e0}|{7:E2}|{9:E0}|{10:E1}", "3E+000|1.3E-001|-4e+000|1.00E+000|1E+001|9.8E-005"},
        {"{6:G2}|{5:G1}|{8:G1}|{9:g1}|{10:G2}|{2:G3}|{7:G3}|{3:G6}|{6:G9}",
         "0.13|3|-4|1e+01|9.8E-05|1.23E+06|1|1234|0.125"}};
    for (const auto& [pattern, text] : formatted) EXPECT_EQ(FormatComposite(pattern, numbers), text) << pattern;
    // A real that is not finite is written the same under every format, as it is without one.
    const FormatArgument endless[] = {{"Infinity", std::numeric_limits<double>::infinity()},
                                      {"-Infinity", -std::numeric_limits<double>::infinity()},
                                      {"NaN", std::numeric_limits<double>::quiet_NaN()}};
    EXPECT_EQ(FormatComposite(
                  "{0:F2}|{0:G2}|{1:E}|{2:G2}|{0:0.00}|{1:N}|{2:P}|{0:C}|{1:#,##0}|{2:R}|{0:D2}|{1,10:e}|{2}", endless),
              "Infinity|Infinity|-Infinity|NaN|Infinity|-Infinity|NaN|Infinity|-Infinity|NaN|Infinity| -Infinity|NaN");
    for (const char* bad : {"{0:D2}", "{0:X}", "{1:Q}", "{0:F1000000}"}) {
        EXPECT_EQ(ErrorOf([&] { FormatComposite(bad, numbers); }), ErrorKind::Format) << bad;
    }
    for (const char* bad : {"{2}", "{", "}", "{a}", "{0,}", "{0,a}", "{0,1000000}", "{0,-300000000}"}) {
        EXPECT_EQ(ErrorOf([&] { FormatComposite(bad, arguments); }), ErrorKind::Format) << bad;
    }
}

TEST(Geometry, EulerAnglesReadBack) {
    for (const Vector3& angles : {Vector3(0, 0, 0), Vector3(30, 200, 310), Vector3(90, 40, 0), Vector3(350, 0, 90)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
}

TEST(Codec, GzipRefusesCutAndOversizedData) {
    const std::string data(100'000, 'x'), packed = Gzip(data);
    EXPECT_EQ(Gunzip(packed), data);
    EXPECT_EQ(ErrorOf([&] { Gunzip(packed.substr(0, packed.size() - 4)); }), ErrorKind::Format);
    EXPECT_EQ(ErrorOf([&] { Gunzip(packed, 1000); }), ErrorKind::Format);
}

TEST(File, NamesThatLeaveTheFolderAreTold) {
    EXPECT_TRUE(StaysInsideFolder("Assets/a..b/c.txt"));
    for (const char* name : {"", "/etc/passwd", "..", "a/../../b", "a\\b"})
        EXPECT_FALSE(StaysInsideFolder(name)) << name;
}

TEST(Credentials, AUrlKeepsAllButItsPasswordAndItsCredentialParameters) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://127.0.0.1:8443/", "https://127.0.0.1:8443/"},
        {"https://me:pass@127.0.0.1/a?b=1", "https://me:***@127.0.0.1/a?b=1"},
        {"https://me@127.0.0.1/a@b", "https://me@127.0.0.1/a@b"},
        {"http://h/p?id=3&Session=s&access_token=t&x#top", "http://h/p?id=3&Session=***&access_token=***&x#top"},
        {"http://h/p#?token=t", "http://h/p#?token=t"},
        {"http://h/p?token=", "http://h/p?token=***"},
    };
    for (const auto& [url, masked] : cases) EXPECT_EQ(MaskUrl(url), masked) << url;
}

TEST(DateTime, FormatsBeforeAndAfterTheEpoch) {
    EXPECT_EQ(DateTime::Utc(951'827'696'789).Format("yyyy-MM-dd HH:mm:ss:fff"), "2000-02-29 12:34:56:789");
    EXPECT_EQ(DateTime::Utc(-1).Format("yyyy-MM-dd HH:mm:ss:fff"), "1969-12-31 23:59:59:999");
}

}  // namespace
}  // namespace brannock
