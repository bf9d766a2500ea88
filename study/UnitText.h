#pragma once

// UnitText lives in engine/, beside the figure catalogue that needs it.
#include "engine/UnitText.h"
