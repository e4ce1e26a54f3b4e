#include "engine_part/area.h"

int Area() { return 1; }
