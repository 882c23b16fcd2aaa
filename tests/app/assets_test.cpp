#include <gtest/gtest.h>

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

TEST(Assets, EveryMinigameHasEachOfItsSymbolsInTenLooksThatDiffer) {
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
                if (symbol == "portrait") portraits.insert(drawing.svg);
            }
        }
        EXPECT_EQ(portraits.size(), 10) << code;
        EXPECT_EQ(LoggedErrors(), errors) << code;
    }
}

}  // namespace
}  // namespace zomilo
