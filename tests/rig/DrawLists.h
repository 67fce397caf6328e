#pragma once

#include <string>

#include "platform/device/DrawList.h"

/// What first tells two draw lists apart, with the node that painted it where one did; empty when they are
/// the same triangle for triangle.
std::string DifferenceOf(const DrawList& seen, const DrawList& wanted);
