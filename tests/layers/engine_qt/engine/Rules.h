#pragma once
#include <array>
#include <QString>
