#pragma once
// Within the layer, by name.
#include "Canvas.h"
