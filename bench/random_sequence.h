#pragma once

// The benchmark's drawings and tours draw from the stippler's splitmix64.
#include "stippler/dots/random_sequence.h"

using dravik::stippler::next_random;
