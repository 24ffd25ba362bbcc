#pragma once
// Downwards by a path.
#include "../kit/Button.h"
