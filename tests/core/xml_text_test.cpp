#include "core/xml_text.h"

#include <gtest/gtest.h>

#include "core/document.h"
#include "core/save_records.h"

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

TEST(XmlText, TellsWellFormedDocuments) {
    const std::pair<std::string, bool> cases[] = {
        {ToXml(ToDocument(DefaultSave{3, 57})), true},
        {"<a/>", true},
        {"<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n<!-- - -->\n<a x=\"&lt;&#x4D;&#77;\" y='\"'>\xC3\xA9"
         "&amp;<![CDATA[<&]]><?go x?><b\n/></a >\n<?end?>",
         true},
        {"", false},
        {"text", false},
        {"<a>", false},
        {"<a></b>", false},
        {"<a/><b/>", false},
        {"<a/>text", false},
        {"text<a/>", false},
        {"<1/>", false},
        {"<a x=1/>", false},
        {"<a x='1' x='2'/>", false},
        {"<a x='<'/>", false},
        {"<a>&unknown;</a>", false},
        {"<a>&</a>", false},
        {"<a>&#01;</a>", false},
        {"<a>&#0;</a>", false},
        {"<a>&#xFFFE;</a>", false},
        {"<a>&#xD800;</a>", false},
        {"<a>&#x110000;</a>", false},
        {"<a>&#99999999999;</a>", false},
        {"<a>]]></a>", false},
        {"<a>\x01</a>", false},
        {"<a>\xFF</a>", false},
        {"<a>\xC0\xAF</a>", false},
        {"<a>\xED\xA0\x80</a>", false},
        {"\xEF\xBB\xBF<a/>", false},
        {"<!-- -- --><a/>", false},
        {"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", false},
        {" <?xml version='1.0'?><a/>", false},
        {"<?xml version='2.0'?><a/>", false},
        {"<?xml version='1.0' encoding='latin1'?><a/>", false},
    };
    for (const auto& [text, wellFormed] : cases) {
        EXPECT_EQ(IsWellFormedXml(text), wellFormed) << testing::PrintToString(text.substr(0, 200));
    }

    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<a>";
    for (int i = 0; i < 100'000; ++i) deep += "</a>";
    EXPECT_TRUE(IsWellFormedXml(deep));
}

}  // namespace
}  // namespace zomilo
