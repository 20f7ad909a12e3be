#include "Protocol/JSONStruct/LoggableText.h"
#include "Protocol/JSONStruct/JSONTree.h"

#include <gtest/gtest.h>

using protocol::LoggableText;

namespace {

struct Row
{
    const char* name;
    std::string text;
    std::string shown;
};

class CredentialsInText : public ::testing::TestWithParam<Row>
{};

TEST_P(CredentialsInText, AreMaskedAndTheRestIsShown)
{
    EXPECT_EQ(LoggableText(GetParam().text), GetParam().shown);
}

const Row kRows[] = {
    {"PlainText", R"({"name":"gate","port":8000})", R"({"name":"gate","port":8000})"},
    {"Password", R"({"password":"abc","port":1})", R"({"password":***,"port":1})"},
    {"LetterCase", R"({"PassWord" : "abc"})", R"({"PassWord" : ***})"},
    {"PartOfAKey", R"({"devicePwd":"a","accessToken":"b","x":1})",
     R"({"devicePwd":***,"accessToken":***,"x":1})"},
    {"OtherCharactersInAKey", R"({"password, old":"a","Passwordé":"b","x y":1})",
     R"({"password, old":***,"Passwordé":***,"x y":1})"},
    {"WordOfOtherLetters", "éPasswordé=abc", "éPasswordé=***"},
    {"Session", R"({"sessionId":"abc","x":1})", R"({"sessionId":***,"x":1})"},
    {"UserOfAUrl", R"({"url":"rtsp://admin:p@ss#1@cam:554/1","host":"rtsp://cam:554/1"})",
     R"({"url":"rtsp://***@cam:554/1","host":"rtsp://cam:554/1"})"},
    {"UserOfAUrlWithEscapes", R"({"a":"{\"url\":\"rtsp:\/\/admin:secret@cam\/1\"}"})",
     R"({"a":"{\"url\":\"rtsp:\/\/***@cam\/1\"}"})"},
    {"ApostropheInThePasswordOfAUrl", R"({"url":"rtsp://admin:it's@cam:554/1"})",
     R"({"url":"rtsp://***@cam:554/1"})"},
    {"QuotesInTheKey", R"({"my \"pwd\"":"abc","x":1})", R"({"my \"pwd\"":***,"x":1})"},
    {"CutInTheUserOfAUrl", R"({"url":"rtsp://admin:sec)", R"({"url":"rtsp://***)"},
    {"UserName", R"({"userName":"admin","user":"x"})", R"({"userName":***,"user":"x"})"},
    {"EndOfAKey", R"({"aesKey":"k","keyboard":"b"})", R"({"aesKey":***,"keyboard":"b"})"},
    {"WholeWordsOnly", R"({"pin":"1","pinned":true,"passage":2})",
     R"({"pin":***,"pinned":true,"passage":2})"},
    {"QuotesInTheValue", R"({"pwd":"a\"b\\","x":1})", R"({"pwd":***,"x":1})"},
    {"NumberAsValue", R"({"pwd":1234,"x":1})", R"({"pwd":***,"x":1})"},
    {"ListAsValue", R"({"pwd":["a","]b"],"x":1})", R"({"pwd":***,"x":1})"},
    {"ObjectAsValue", R"({"secret":{"a":{"b":"}"}},"x":1})", R"({"secret":***,"x":1})"},
    {"CutInTheValue", R"({"x":1,"pwd":"ab)", R"({"x":1,"pwd":***)"},
    {"CutBeforeTheValue", R"({"x":1,"pwd": )", R"({"x":1,"pwd": )"},
    {"NoJsonAtAll", "password=abc def&host=x", "password=***&host=x"},
    {"HeaderLine", "Authorization: Basic YTpi\nHost: x", "Authorization: *** Host: x"},
    {"JsonInsideAText", R"({"data":"{\"pwd\":\"a\\\"b\",\"x\":1}"})", R"({"data":"{\"pwd\":***,\"x\":1}"})"},
    {"OpenPairBesideJsonInsideAText", R"({"data":"{\"name\":\"a, pwd=\\\"\",\"pwd\":\"abc\",\"x\":1}"})",
     R"({"data":"{\"name\":\"a, pwd=***\",\"pwd\":***,\"x\":1}"})"},
    {"OpenPairInAKey", R"({"a=\":":"b","x":{"pwd":"abc"},"y":"z"})",
     R"({"a=\":":"b","x":{"pwd":***},"y":"z"})"},
    {"PairInsideAText", R"({"data":"pwd: a\"b\\c","x":1})", R"({"data":"pwd: ***","x":1})"},
    {"JsonInOtherText", R"(got {"a":"{\"b\":1,\"pwd\":\"x\\\"\"}"} late)",
     R"(got {"a":"{\"b\":1,\"pwd\":***)"},
    {"BrokenJson", R"({"a":'b',"data":"{\"pwd\":1,\"x\":2}" "pwd":{"c":'}d'}})",
     R"({"a":'b',"data":"{\"pwd\":***,\"x\":2}" "pwd":***})"},
    {"BrokenJsonThatEndsInText", R"({"pwd":"abc","x":1} is no answer)", R"({"pwd":***,"x":1} is no answer)"},
    {"BeginIsMissing", R"(ame\":\"b\",\"pwd \\\"x\\\" y\":\"abc\")",
     R"(ame\":\"b\",\"pwd \\\"x\\\" y\":***)"},
    {"QuoteNotEscapedInTheValue", "pwd='it's me', x='1'", "pwd=***, x='1'"},
    {"PathIsNoKey", R"(C:\data\log.txt: is full at 12:30)", R"(C:\data\log.txt: is full at 12:30)"},
    {"KeyWrittenWithEscapes", R"({"pass\u0077ord":"abc","x":1})", R"({"pass\u0077ord":***,"x":1})"},
    {"NoQuotesAroundTheKey", "{pwd: 'abc', x: 1}", "{pwd: ***, x: 1}"},
    {"SeveralLines", "{\n\t\"a\" : 1\r\n}", "{  \"a\" : 1  }"},
    {"BytesOutsideUtf8", std::string("a\xFF\x01\0b", 5), "a?  b"},
    {"BrokenSequence", "\xC3\"x\"", "?\"x\""},
};
INSTANTIATE_TEST_SUITE_P(Rows, CredentialsInText, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(TextInALine, IsCutAtTheLimitInsideNoCharacter)
{
    const std::string text(protocol::kLoggedTextLimit - 1, 'a');
    EXPECT_EQ(LoggableText(text + "bcd"), text + "b");
    EXPECT_LE(LoggableText(text + "\xC3\xA9").size(), protocol::kLoggedTextLimit);
    EXPECT_EQ(LoggableText(text + "\xC3\xA9").substr(0, text.size()), text);
}

TEST(TextInALine, StaysBelowTheLimitWhenMasksAreLongerThanTheValues)
{
    std::string text;
    while (text.size() < 3 * protocol::kLoggedTextLimit)
        text += "pwd=;";
    EXPECT_LE(LoggableText(text).size(), protocol::kLoggedTextLimit);
}

TEST(TextInALine, HidesACredentialHoweverDeepItLies)
{
    std::string text = "pwd=hunter";
    for (int level = 0; text.size() < protocol::kLoggedTextLimit; ++level) {
        EXPECT_EQ(LoggableText(text).find("hunter"), std::string::npos) << level;
        const auto inner = protocol::json::NewText(text);
        text = R"({"data":)" + protocol::json::PrintText(inner.get()) + "}";
    }
}

TEST(TextInALine, HidesACredentialBehindMoreThanAreLookedAt)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "pwd=x;";
    EXPECT_EQ(LoggableText(text + "pwd=hunter").find("hunter"), std::string::npos);
}

TEST(TextInALine, HidesACredentialThatTheCutDivides)
{
    const std::string before(protocol::kLoggedTextLimit - 20, ' ');
    EXPECT_EQ(LoggableText(before + R"({"password":"hunter2hunter2"})").find("hunter"), std::string::npos);
}

} // namespace
