/*
 * Collects rows of text, each with a verdict, and renders them as a table with bars between the
 * columns. Figures become text as they are added, so rendering only has to measure and pad. Widths
 * are found over the header and every row before a line is written. Measuring and padding count
 * characters with the same function, which keeps the bars in line when a cell holds a sign such as
 * ×.
 */
#include "bench/Table.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace {

const char* NameOf(Table::Verdict verdict) {
  switch (verdict) {
    case Table::Verdict::Met:
      return "met";
    case Table::Verdict::Missed:
      return "MISSED";
    case Table::Verdict::Unmeasured:
      return "not measured";
    case Table::Verdict::SoFar:
      return "met so far";
    case Table::Verdict::NoLimit:
      return "no limit";
  }
  return "";
}

/// Counts code points, which is near enough to a terminal's columns for the texts of this table.
std::size_t Width(const std::string& text) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are left out: "2×" is three bytes
  // and counts as 2.
  return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
}

std::string Pad(const std::string& text, std::size_t width) {
  // The min keeps the unsigned subtraction from wrapping when a text is wider than the column.
  return text + std::string(width - std::min(width, Width(text)), ' ');
}

}  // namespace

void Table::Add(std::string what, std::string measured, std::string target, Verdict verdict) {
  _rows.push_back({std::move(what), std::move(measured), std::move(target), verdict});
}

void Table::AddAtMost(std::string what, double value, double most, const std::string& format,
                      std::string detail) {
  std::string measured = fmt::format(fmt::runtime(format), value);
  if (!detail.empty()) measured += " " + detail;
  // The limit goes through the value's format, so 2 under "{:.2f}×" reads "at most 2.00×". A value
  // equal to the limit is met.
  Add(std::move(what), std::move(measured), "at most " + fmt::format(fmt::runtime(format), most),
      value <= most ? Verdict::Met : Verdict::Missed);
}

void Table::AddUnmeasured(std::string what, std::string why, std::string target) {
  Add(std::move(what), std::move(why), std::move(target), Verdict::Unmeasured);
}

std::string Table::Render() const {
  const std::array<std::string, 4> header{"what", "measured", "target", "verdict"};
  std::array<std::size_t, 4> widths{};
  const auto cells = [](const Row& row) {
    return std::array<std::string, 4>{row.what, row.measured, row.target, NameOf(row.verdict)};
  };
  for (std::size_t column = 0; column < widths.size(); ++column) {
    widths[column] = Width(header[column]);
    for (const Row& row : _rows) widths[column] = std::max(widths[column], Width(cells(row)[column]));
  }
  const auto line = [&](const std::array<std::string, 4>& texts) {
    std::string out = "|";
    for (std::size_t column = 0; column < texts.size(); ++column)
      out += " " + Pad(texts[column], widths[column]) + " |";
    return out + "\n";
  };
  std::string out = line(header) + "|";
  // Two dashes beyond the width, for the space on each side of a cell.
  for (const std::size_t width : widths) out += std::string(width + 2, '-') + "|";
  out += "\n";
  for (const Row& row : _rows) out += line(cells(row));
  return out;
}

int Table::missed() const {
  return static_cast<int>(std::ranges::count(_rows, Verdict::Missed, &Row::verdict));
}
