// Where a level shows the banner advertisement.
#pragma once

namespace vantrel {

enum class eBannerAdPosition { None = 0, Top = 1, Bottom = 2 };

}  // namespace vantrel
