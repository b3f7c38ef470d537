#pragma once

#include "engine/io/temporary_folder.h"
