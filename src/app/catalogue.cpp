#include "app/catalogue.h"

namespace zomilo {

SceneCatalogue MakeCatalogue([[maybe_unused]] const GameOptions& options) {
    return {
        {"_Initial", [](Object&) {}},
    };
}

}  // namespace zomilo
