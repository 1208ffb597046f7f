#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

#include "pictures.h"

// The device pixel ratios the pictures are checked at, ascending: each one a
// picture is drawn for, and the whole ones up to 4, at which a drawing is
// enlarged.
inline std::vector<qreal> checkedRatios() {
    std::vector<qreal> ratios{1, 2, 3, 4};
    ratios.insert(ratios.end(), Pictures::kFormulaRatios.begin(), Pictures::kFormulaRatios.end());
    ratios.insert(ratios.end(), Pictures::kGlyphRatios.begin(), Pictures::kGlyphRatios.end());
    std::sort(ratios.begin(), ratios.end());
    ratios.erase(std::unique(ratios.begin(), ratios.end()), ratios.end());
    return ratios;
}
