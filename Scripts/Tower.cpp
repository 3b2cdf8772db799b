// Tower has no behaviour yet; this file only keeps its header compiling on its own.
#include "Scripts/Tower.h"
