#pragma once
// Qt above the engine, and the engine by name.
#include <QString>
#include "Rules.h"
