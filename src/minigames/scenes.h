/*
 * Declares the builders of the minigame scenes, all with one signature, so a single table of
 * function pointers can hold them. They return nothing: what they build is reached through the
 * scene passed in. Only the runtime is included, which spares callers the minigames' own headers.
 * A declaration without its definition shows up at link time, once something uses it.
 */
#pragma once

#include "engine/runtime.h"

namespace zomilo {

// Each is the scene.cpp of its minigame's folder.
void BuildMTO(Object& scene);
void BuildSQD(Object& scene);
void BuildPLU(Object& scene);
void BuildCNN(Object& scene);
void BuildCBL(Object& scene);
void BuildBAT(Object& scene);
void BuildSPR(Object& scene);
void BuildBAL(Object& scene);
void BuildGOT(Object& scene);
void BuildPPR(Object& scene);
void BuildSNW(Object& scene);
void BuildMNK(Object& scene);
void BuildZIP(Object& scene);
void BuildFTL(Object& scene);
void BuildSQR(Object& scene);
void BuildFLA(Object& scene);
void BuildFRO(Object& scene);
void BuildPNG(Object& scene);
void BuildSEA(Object& scene);
void BuildSWO(Object& scene);
void BuildBEE(Object& scene);
void BuildDUC(Object& scene);
void BuildCRA(Object& scene);
void BuildWGN(Object& scene);
void BuildSHI(Object& scene);
void BuildHEL(Object& scene);
void BuildRAT(Object& scene);
void BuildPLA(Object& scene);
void BuildSNK(Object& scene);
void BuildSKI(Object& scene);
void BuildBWL(Object& scene);
void BuildTOP(Object& scene);
void BuildNOT(Object& scene);

}  // namespace zomilo
