#pragma once
#include "Store.h"
// A header of no layer is not this check's concern.
#include "generated_by_the_build.h"
