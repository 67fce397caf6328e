/*
 * Reaches the services through `app()`, which throws when no app runs.
 */
#include "platform/online/Online.h"

#include "platform/scene/App.h"

Online& online() { return *app().device().online; }
