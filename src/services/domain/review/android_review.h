// The store's own review sheet, with the store's page in its place when the sheet cannot be had.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Review::AndroidReview {

Task<> RequestReview();

}
