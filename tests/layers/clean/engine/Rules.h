#pragma once
// Plain C++: the standard library only.
#include <array>
