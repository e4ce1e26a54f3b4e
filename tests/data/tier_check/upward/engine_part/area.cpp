#include "engine_part/area.h"

#include "view_part/area_view.h"

int Area() { return 1; }
