#pragma once

#include "engine_part/area.h"

void Draw_Area();
