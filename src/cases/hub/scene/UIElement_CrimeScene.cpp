/*
 * Registers the page's type; its methods are inline in the header.
 */
#include "cases/hub/scene/UIElement_CrimeScene.h"

REGISTER_TYPE(UIElement_CrimeScene);
