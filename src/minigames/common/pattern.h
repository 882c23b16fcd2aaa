#pragma once

// All that a minigame is built from: the runtime, the services that it calls, and what the minigames share.

#include "core/global_control.h"
#include "engine/runtime.h"
#include "minigames/common/difficulty.h"
#include "minigames/common/effects.h"
#include "minigames/common/flipbook.h"
#include "minigames/common/glide.h"
#include "minigames/common/marbles.h"
#include "minigames/common/minigame.h"
#include "minigames/common/player_controller.h"
#include "minigames/common/scenery.h"
#include "minigames/common/skin_layer.h"
#include "minigames/common/sound_effect.h"
#include "minigames/common/spawn_timer.h"
#include "minigames/common/stream.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"
