// The top layer may include from every other.
#include "View.h"
#include "Rules.h"
// #include "main.cpp" in a comment is no include.
