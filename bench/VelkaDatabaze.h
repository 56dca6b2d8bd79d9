#pragma once

#include <QString>

/// A program folder with a large sealed database (500 products in 10 groups, 300 customers),
/// made once per run; its path.
const QString& SlozkaDatabaze();
