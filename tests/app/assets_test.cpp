/*
 * Checks the real assets in three ways: by building the scenes of the catalogue, by measuring the
 * samples of the sound files, and by composing the symbols of the minigames in their skins. The
 * first and the last rely on the count of logged errors, since a faulty picture is logged and does
 * not stop the drawing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/art/asset_folder.h"
#include "engine/art/picture.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

// A missing or malformed asset is logged as an error, with its file and symbol.

TEST(Assets, EverySceneOfTheCatalogueFindsItsPicturesAndSounds) {
    Session session;
    ASSERT_TRUE(session.Boot());
    for (const auto& [name, build] : Scenes::Get().Catalogue()) {
        Object scene(nullptr, {});
        build(scene);
        for (const auto& picture : KnownPictures()) ComposeDrawing(*picture, 16);
        EXPECT_EQ(session.Errors(), 0) << name;
        ForgetUnusedPictures();
    }
    for (const Sound& sound : Sound::Named()) EXPECT_GT(sound.Samples(), 0) << sound.Name();
}

TEST(Assets, NoSoundIsSilentOrClippedAndTheTracksAreEquallyLoud) {
    // Decibels below full scale: 32768 gives 0 and 16384 about -6. The limits below therefore mean
    // a peak under about 30935 and a mean level over about 328. Pure silence gives minus infinity
    // and fails too.
    const auto decibels = [](double amplitude) { return 20 * std::log10(amplitude / 32768); };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetFolder())) {
        const std::string name = entry.path().lexically_relative(AssetFolder()).replace_extension();
        if (entry.path().extension() != ".wav" || name == "runs/blank-track") continue;
        const SoundFile& file = Sound{name}.File();
        // Room for the samples of all channels, at two bytes each, hence the factor 2 in the read.
        std::vector<int16_t> samples(size_t(file.samples * file.channels));
        std::ifstream(file.path, std::ios::binary)
            .seekg(std::streamoff(file.dataOffset))
            .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
        int peak = 0;
        double power = 0;
        for (const int sample : samples) {
            peak = std::max(peak, std::abs(sample));
            // The product still fits an int: 32768 * 32768 is 2^30. The sum would not, so it is a
            // double.
            power += sample * sample;
        }
        const double level = decibels(std::sqrt(power / double(samples.size())));
        EXPECT_LT(decibels(peak), -0.5) << name;
        EXPECT_GT(level, -40) << name;
        if (name.starts_with("runs/tracks/")) {
            EXPECT_NEAR(level, -16.5, 2.5) << name;
        }
    }
}

TEST(Assets, EveryMinigameHasEachOfItsSymbolsInTenLooksThatDiffer) {
    // Taken first, so that errors logged by earlier tests in the same process do not count.
    const int errors = LoggedErrors();
    for (const auto& folder : std::filesystem::directory_iterator(AssetFolder() / "minigames")) {
        const std::string code = folder.path().filename();
        if (code == "common" || code == "NOT") continue;
        const Sheet sheet{"minigames/" + code + "/art"};
        std::set<std::string> portraits;
        for (const std::string& skin : sheet.Skins()) {
            for (const std::string& symbol : sheet.Symbols()) {
                const Sprite sprite = sheet.Skin(skin)[symbol];
                ASSERT_TRUE(sprite);
                const Drawing drawing = ComposeDrawing(*sprite.picture(), 16);
                // The set drops equal drawings, so two skins with the same portrait leave fewer
                // than 10.
                if (symbol == "portrait") portraits.insert(drawing.svg);
            }
        }
        EXPECT_EQ(portraits.size(), 10) << code;
        EXPECT_EQ(LoggedErrors(), errors) << code;
    }
}

}  // namespace
}  // namespace zomilo
