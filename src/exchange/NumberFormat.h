#pragma once

#include <QString>

#include <optional>

namespace nuvo {

// Number texts as the cart and the order use them: "." decimal separator,
// "," thousands separator, rounding half away from zero.

// "###0": a whole number without grouping, at least one digit.
QString formatWhole(double value);
// "#,##0.##": thousands groups, at most two decimals, no trailing zeros.
QString formatGrouped(double value);
// The general format: up to 15 significant digits, no grouping.
QString formatGeneral(double value);

// Arabic-Indic (U+0660-0669) and Persian (U+06F0-06F9) digits as the digits 0-9, and
// the Arabic decimal separator as "."; phones type them in number fields.
QString latinDigits(const QString& text);

// Reads a decimal number written with "."; nothing when the text is not one.
std::optional<double> readDecimal(const QString& text);
// As readDecimal; FileError when the text is not a number.
double parseDecimal(const QString& text);
// Reads a whole number; FileError when the text is not one.
long long parseWhole(const QString& text);

} // namespace nuvo
