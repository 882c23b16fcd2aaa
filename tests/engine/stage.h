#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/system/virtual_display.h"
#include "playtest/temporary_folder.h"

namespace zomilo {

// An engine without the game. Its first scene is "first", which is empty unless the catalogue has one.
class Stage {
  public:
    explicit Stage(SceneCatalogue scenes = {})
        : engine({{files_, folder_.Path()}, display, WithFirst(std::move(scenes)), "first"}) {
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    Object& Spawn(Object::Def def = {}) { return Scenes::Get().ActiveRoot().Spawn(std::move(def)); }

  private:
    static SceneCatalogue WithFirst(SceneCatalogue scenes) {
        scenes.emplace("first", [](Object&) {});
        return scenes;
    }

    TemporaryFolder folder_;
    FileSystem files_;

  public:
    VirtualDisplay display;
    Engine engine;
};

using Lines = std::vector<std::string>;

}  // namespace zomilo
