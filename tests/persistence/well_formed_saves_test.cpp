// Saves that hold what XML cannot, on the device and in the cloud: what the game writes of them is XML all the same.

#include <gmock/gmock.h>
#include <iconv.h>

#include <pugixml.hpp>

#include "core/value_text.h"
#include "persistence/device.h"
#include "persistence/profile_record.h"
#include "persistence/save_load_manager.h"

namespace zomilo {
namespace {

using Codes = std::vector<std::string>;

// Each is a fault of its own: a byte that is never UTF-8, an overlong form, a surrogate, references to characters that
// XML does not allow, and a continuation byte without its lead.
const char* const kUnwritable[] = {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "&#01;", "&#xFFFE;", "\x80"};

// No value unless the text is valid UTF-8: the system's converter turns down overlong forms and surrogates.
std::optional<std::u32string> DecodeUtf8(std::string text) {
    const iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    std::u32string characters(text.size(), U'\0');
    char* in = text.data();
    std::size_t inLeft = text.size();
    char* out = reinterpret_cast<char*>(characters.data());
    std::size_t outLeft = characters.size() * sizeof(char32_t);
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != std::size_t(-1) && inLeft == 0;
    iconv_close(converter);
    if (!converted) return std::nullopt;
    characters.resize(characters.size() - outLeft / sizeof(char32_t));
    return characters;
}

bool IsXmlCharacters(const std::string& text) {
    const std::optional<std::u32string> characters = DecodeUtf8(text);
    return characters && std::ranges::all_of(*characters, [](char32_t c) {
               return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
                      (c >= 0x10000 && c <= 0x10FFFF);
           });
}

// What the references of a parsed document stand for must be characters of XML too.
bool HoldsXmlCharacters(const pugi::xml_node& node) {
    const auto attributes = node.attributes();
    return IsXmlCharacters(node.value()) &&
           std::ranges::all_of(attributes, [](const pugi::xml_attribute& a) { return IsXmlCharacters(a.value()); }) &&
           std::ranges::all_of(node.children(), HoldsXmlCharacters);
}

testing::AssertionResult IsWellFormed(const std::string& text) {
    pugi::xml_document xml;
    if (!IsXmlCharacters(text)) return testing::AssertionFailure() << "holds bytes that XML cannot";
    if (!xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
        return testing::AssertionFailure() << "does not parse";
    }
    if (!HoldsXmlCharacters(xml)) return testing::AssertionFailure() << "refers to characters that XML does not allow";
    return testing::AssertionSuccess();
}

// The damage between the good codes of two lists.
std::string DamagedProfile(int profile, std::string_view damage) {
    Progress progress{.storyLevel = 1, .jackpots = 5};
    progress.unlockedMinigames = {"PLU", "CNN"};
    progress.playedMinigames = {"MTO", "SQD"};
    std::string text = ToXml(ToDocument(MakeRecord(progress, profile, 1)));
    for (const std::string_view list : {">PLU,CNN<", ">MTO,SQD<"}) {
        text.replace(text.find(list), list.size(), fmt::format("{},{},{}", list.substr(0, 4), damage, list.substr(5)));
    }
    return text;
}

void ExpectWrittenWell(const std::string& text) {
    EXPECT_TRUE(IsWellFormed(text)) << text;
    const std::optional<SaveDataV2> record = ProfileFromXml(text);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->jackpots, 5);
    EXPECT_EQ(LoadStringList(record->unlockedMinigames.value_or("")), (Codes{"PLU", "CNN"}));
    EXPECT_EQ(LoadStringList(record->playedMinigames.value_or("")), (Codes{"MTO", "SQD"}));
}

std::string ProfileInDefaultSlot(const std::string& text) {
    constexpr std::string_view kCounterMark = "-timesSaved-";
    const std::size_t mark = text.find(kCounterMark);
    EXPECT_NE(mark, text.npos) << text;
    return mark == text.npos ? "" : text.substr(mark + kCounterMark.size());
}

class WellFormedSaves : public testing::Test {
  protected:
    WellFormedSaves() {
        device.clients = [this] { return FolderClients(cloud.Path()); };
    }

    std::filesystem::path Slot(int slot) const { return cloud.Path() / SlotName(slot); }

    void EmptyCloud() {
        for (int slot = 0; slot <= 9; ++slot) std::filesystem::remove(Slot(slot));
    }

    void SetPointer(int profile, int timesSaved) {
        WriteFile(device.SaveFile("defaultSave.xml"), ToXml(ToDocument(DefaultSave{profile, timesSaved})));
    }

    CapturedLog log;
    TemporaryFolder cloud;
    Device device;
};

TEST_F(WellFormedSaves, ComeOfADamagedFileOnTheDevice) {
    for (const char* damage : kUnwritable) {
        SCOPED_TRACE(testing::PrintToString(std::string(damage)));
        EmptyCloud();
        WriteFile(device.SaveFile(2), DamagedProfile(2, damage));
        SetPointer(2, 1);
        device.Start();
        // The picker uploads the file as it is, before any save.
        saveLoadManager->UpdateDefaultSaveAndroidCloud(2);
        device.Settle();
        ExpectWrittenWell(ProfileInDefaultSlot(ReadFile(Slot(0))));

        globalControl->SaveData();
        device.Settle();
        ExpectWrittenWell(ReadFile(device.SaveFile(2)));
        ExpectWrittenWell(ReadFile(Slot(2)));
        ExpectWrittenWell(ProfileInDefaultSlot(ReadFile(Slot(0))));
    }
}

TEST_F(WellFormedSaves, ComeOfADamagedCloudThatReplacesTheDevicesFiles) {
    // Well-formed, if not as this game writes it: the record in it is what is kept.
    const std::string foreign =
        "<SaveDataV2><profileNumber>1</profileNumber><unlockedMinigames>PLU,CNN</unlockedMinigames>"
        "<jackpots>5</jackpots><playedMinigames>M&#x54;O,SQD</playedMinigames></SaveDataV2>";
    for (const char* damage : kUnwritable) {
        SCOPED_TRACE(testing::PrintToString(std::string(damage)));
        EmptyCloud();
        WriteFile(Slot(0), "900-timesSaved-" + DamagedProfile(2, damage));
        WriteFile(Slot(1), foreign);
        WriteFile(Slot(3), DamagedProfile(3, damage));
        for (const int profile : {1, 2, 3}) WriteFile(device.SaveFile(profile), ProfileText(profile, 1));
        SetPointer(1, 1);
        device.Start();
        device.Settle();

        // Slot 0 replaces file 2 before the merge, which finds slot 2 empty and fills it from the device.
        EXPECT_EQ(globalControl->GetProfile(), 2);
        for (const int profile : {2, 3}) ExpectWrittenWell(ReadFile(device.SaveFile(profile)));
        ExpectWrittenWell(ReadFile(Slot(2)));
        ExpectWrittenWell(foreign);
        ExpectWrittenWell(ReadFile(device.SaveFile(1)));
    }
    EXPECT_EQ(log.Count("Data is NULL"), 0);
}

// A repaired profile that the cloud's copy replaces is kept beside it once, as the replaced one.
TEST_F(WellFormedSaves, ReplacedByTheCloudAfterARepairAreKeptOnce) {
    EmptyCloud();
    std::string damaged = ProfileText(3, 1);
    damaged.replace(damaged.find("<marbles>0</marbles>"), 20, "<marbles>5000</marbles>");
    WriteFile(device.SaveFile(3), damaged);
    WriteFile(Slot(0), "900-timesSaved-" + ProfileText(1, 4));
    WriteFile(Slot(3), ProfileText(3, 9));
    SetPointer(1, 1);
    device.Start();
    device.Settle();
    EXPECT_EQ(JackpotsIn(device.SaveFile(3)), 9);
    EXPECT_EQ(ReadFile(device.SaveFile("save3.xml.old1")), damaged);
    EXPECT_FALSE(std::filesystem::exists(device.SaveFile("save3.xml.damaged1")));
}

struct Repairable {
    const char* name;
    // In place of the element that a profile's file has, as this game writes it.
    const char* element;
    std::string damage;
    Codes played;
};

// Damage that the load repairs.
const Repairable kRepairable[] = {
    // A carriage return that a reader would take for a line end, and white space that it could take for layout.
    {"characters",
     "<playedMinigames />",
     "<playedMinigames>MTO,&#13;,&#9;, ,\xFF,SQD</playedMinigames>",
     {"MTO", "\r", "\t", " ", "SQD"}},
    {"a number out of range", "<marbles>0</marbles>", "<marbles>5000</marbles>", {}},
    {"an element unknown", "<marbles>0</marbles>", "<marbles>0</marbles><new>1</new>", {}},
};

TEST_F(WellFormedSaves, ReadBackAsWrittenAndTheDamagedFileIsKeptOnce) {
    for (const Build build : {Build::phone, Build::store}) {
        for (const Repairable& repairable : kRepairable) {
            SCOPED_TRACE(testing::Message() << repairable.name << ", build " << int(build));
            const TemporaryFolder store;
            Device device;
            device.build = build;
            device.clients = [&] { return FolderClients({}, store.Path()); };
            const std::filesystem::path folder = build == Build::store ? store.Path() : device.Data() / "Saves";
            std::string xml = ProfileText(1, 5);
            xml.replace(xml.find(repairable.element), std::string_view(repairable.element).size(), repairable.damage);
            std::string damaged = build == Build::store ? ToBinary(*FromXml(xml).value) : xml;
            // The binary form's writer cannot leave bytes that are not UTF-8 in a text as a damaged file can.
            if (const std::size_t at = damaged.find(",,SQD"); build == Build::store && at != damaged.npos) {
                damaged.replace(at, 2, ",\xFF");
            }
            WriteFile(folder / "save1.xml", damaged);
            WriteFile(folder / "defaultSave.xml", build == Build::store ? ToBinary(ToDocument(DefaultSave{1, 1}))
                                                                        : ToXml(ToDocument(DefaultSave{1, 1})));

            // Loaded and never saved, it is left alone.
            device.Start();
            device.Stop();
            EXPECT_EQ(ReadFile(folder / "save1.xml"), damaged);
            EXPECT_FALSE(std::filesystem::exists(folder / "save1.xml.damaged1"));

            std::string written;
            for (int save = 0; save < 3; ++save) {
                device.Start();
                EXPECT_EQ(globalControl->remainingPrizes, save == 0 ? 0 : 2);
                EXPECT_EQ(globalControl->playedMinigames, repairable.played);
                globalControl->remainingPrizes = 2;
                globalControl->SaveData();
                device->Step();
                if (save > 0) {
                    EXPECT_EQ(ReadFile(folder / "save1.xml"), written);
                }
                written = ReadFile(folder / "save1.xml");
            }
            EXPECT_EQ(ReadFile(folder / "save1.xml.damaged1"), damaged);
            EXPECT_FALSE(std::filesystem::exists(folder / "save1.xml.damaged2"));
            const Parsed<Document> document =
                build == Build::store ? FromBinary(written) : Parsed<Document>::Success(*FromXml(written).value);
            for (const Document::Element& element : document.value.value().elements) {
                EXPECT_TRUE(IsXmlCharacters(element.text)) << element.name;
            }
        }
    }
}

}  // namespace
}  // namespace zomilo
