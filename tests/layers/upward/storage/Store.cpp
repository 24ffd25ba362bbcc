// Storage reaching up into the kit by the header's name.
#include <array>
#include "Button.h"
