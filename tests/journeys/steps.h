#pragma once

#include "playtest/steps.h"
