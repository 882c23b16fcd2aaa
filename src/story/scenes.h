#pragma once

#include "engine/runtime.h"

namespace zomilo::film {

// The story's films, which take the prize machine's place.
void BuildIntro(Object& scene);
void BuildEnding1(Object& scene);
void BuildEnding2(Object& scene);

// The fights, which are loaded over the prize machine.
void BuildHorseboys(Object& scene);
void BuildRacecars(Object& scene);
void BuildBaseball(Object& scene);
void BuildEgg(Object& scene);
void BuildProposal(Object& scene);

}  // namespace zomilo::film
