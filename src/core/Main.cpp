#include "core/Singletons.h"
