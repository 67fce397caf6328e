#pragma once

// The whole content model, for code that goes all through a case.

#include "cases/content/AnalyzableClue.h"
#include "cases/content/CaseConfig.h"
#include "cases/content/CaseList.h"
#include "cases/content/DialogueConfig.h"
#include "cases/content/IdentifiableClue.h"
#include "cases/content/SuspectsClue.h"
