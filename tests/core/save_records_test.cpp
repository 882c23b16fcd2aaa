/*
 * Takes save records through their XML and binary forms and back. Both forms pass through a
 * Document, a named list of elements with texts, so the tests can work on whole records or on bare
 * texts. A reader either returns a complete value or none, and characters that XML cannot hold are
 * dropped on writing and on reading.
 */
#include "core/save_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/value_text.h"

namespace zomilo {
namespace {

TEST(SaveRecords, AnAbsentMemberIsToldFromAnEmptyOneAndFromZero) {
    // An empty element gives an empty text and a missing one gives nullopt. Numbers may have white
    // space around them and a plus sign, and the unknown element is passed over.
    const auto record = ProfileFromXml(
        "<SaveDataV2><playedMinigames/><SQD_pieces>0</SQD_pieces><marbles> +12\n</marbles><new>?</new></SaveDataV2>");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->marbles, 12);
    EXPECT_EQ(record->playedMinigames, "");
    EXPECT_EQ(record->unlockedMinigames, std::nullopt);
    EXPECT_EQ(record->minigames["SQD"].pieces, 0);
    EXPECT_EQ(record->minigames["MTO"].pieces, std::nullopt);

    EXPECT_EQ(ProfileFromXml(ToXml(ToDocument(*record))), record);
    EXPECT_EQ(FromDocument<SaveDataV2>(FromBinary(ToBinary(ToDocument(*record)))).value, record);
}

TEST(SaveRecords, ABrokenDocumentFailsAsAWhole) {
    // One bad member fails the whole profile instead of being left out. Among the cases,
    // 2147483648 is one more than a 32-bit int can hold, and 0,5 has a comma where a point is
    // needed.
    for (const char* text : {
             "",
             "not a document",
             "<SaveDataV2><marbles>3</marbles>",
             "<DefaultSave><defaultSave>1</defaultSave></DefaultSave>",
             "<SaveDataV2><marbles>3.5</marbles></SaveDataV2>",
             "<SaveDataV2><marbles/></SaveDataV2>",
             "<SaveDataV2><jackpots>2147483648</jackpots></SaveDataV2>",
             "<SaveDataV2><slotsProgress>0,5</slotsProgress></SaveDataV2>",
         }) {
        EXPECT_FALSE(ProfileFromXml(text)) << text;
    }
}

TEST(SaveRecords, ABinaryRecordCutShortNeverReads) {
    const std::string bytes = ToBinary(ToDocument(DefaultSave{3, 57}));
    EXPECT_EQ(FromDocument<DefaultSave>(FromBinary(bytes)).value.value().timesSaved, 57);
    // Tries every shorter length, from nothing to one byte less than the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(FromBinary(bytes.substr(0, size)).value);
}

TEST(SaveRecords, TextsReadBackToTheByteInBothForms) {
    // A reader takes a carriage return for a line end, and may take white space alone for layout.
    const std::string texts[] = {"\r",     "MTO,\r,SQD", "\r\n",   "\t",  " ",     "\n", " \t\r\n",
                                 " MTO\n", "MTO\tSQD",   "&<>\"'", "]]>", "&#13;", ""};
    Document document{"SaveDataV2", {}};
    // The number in the name is the count of elements so far, giving e0 to e12, so each text has a
    // name of its own.
    for (const std::string& text : texts)
        document.elements.push_back({fmt::format("e{}", document.elements.size()), text});
    const std::string xml = ToXml(document);
    const std::string binary = ToBinary(document);
    for (const Parsed<Document>& read : {FromXml(xml), FromBinary(binary)}) {
        ASSERT_TRUE(read.value);
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            EXPECT_EQ(read.value->elements.at(i).text, texts[i]) << xml;
        }
    }
    EXPECT_EQ(ToXml(*FromXml(xml).value), xml);

    // What XML cannot hold is in neither form, and was never read.
    const Document damaged{"SaveDataV2", {{"e", "MTO,\xFF,\x01,\xEF\xBF\xBE,SQD"}}};
    const std::string kept = "MTO,,,,SQD";
    EXPECT_EQ(FromBinary(ToBinary(damaged)).value->elements.at(0).text, kept);
    EXPECT_EQ(FromXml(ToXml(damaged)).value->elements.at(0).text, kept);
    // Puts the bad byte straight into the finished bytes, past the filter of the writer. The two
    // bytes replaced are as many as the new ones, so the size stays the same. One comma is lost
    // with them, which leaves three.
    std::string unchecked = ToBinary({"SaveDataV2", {{"e", "MTO,,,,SQD"}}});
    unchecked.replace(unchecked.find(",,"), 2, ",\xFF");
    EXPECT_EQ(FromBinary(unchecked).value->elements.at(0).text, "MTO,,,SQD");
}

TEST(SaveRecords, FloatsReadBackExactly) {
    // 0.76000005 takes eight digits to come back as the same float; fewer would read as a
    // neighbouring value.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},
        {-3.0f, "-3"},
        {0.76000005f, "0.76000005"},
        {1e-7f, "1E-07"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToString(value), text);
        EXPECT_EQ(ParseFloat(text), value);
    }
    // Kept out of the table because NaN is not equal to itself.
    EXPECT_TRUE(std::isnan(ParseFloat("NaN").value()));
}

}  // namespace
}  // namespace zomilo
