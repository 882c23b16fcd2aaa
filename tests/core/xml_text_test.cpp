#include "core/xml_text.h"

#include <gtest/gtest.h>

namespace zomilo {
namespace {

using namespace std::string_literals;

TEST(XmlText, LeavesOutWhatIsNotUtf8OrNoXmlCharacter) {
    const std::string damages[] = {
        "\xFF",                                  // never in UTF-8
        "\x80\xBF",                              // continuations without a lead
        "\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF",  // overlong forms
        "\xED\xA0\x80\xED\xBF\xBF",              // surrogates
        "\xF4\x90\x80\x80\xF8\x88\x80\x80\x80",  // beyond U+10FFFF
        "\xE2\x82",                              // cut short
        "\x01\x1F\x00\x0B"s,                     // control characters
        "\xEF\xBF\xBE\xEF\xBF\xBF",              // U+FFFE and U+FFFF
    };
    for (const std::string& damage : damages) {
        EXPECT_EQ(XmlCharacters("MTO," + damage + ",SQD" + damage), "MTO,,SQD") << testing::PrintToString(damage);
    }

    // Tab, line feed, carriage return and delete; U+00E9, U+20AC, U+D7FF, U+E000, U+1F600 and U+10FFFF.
    for (const std::string kept :
         {"MTO,SQD", "\t\n\r\x7F", "\xC3\xA9\xE2\x82\xAC\xED\x9F\xBF\xEE\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"}) {
        EXPECT_EQ(XmlCharacters(kept), kept);
    }
}

}  // namespace
}  // namespace zomilo
