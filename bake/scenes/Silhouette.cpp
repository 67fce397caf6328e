/*
 * Renders a prop's drawing to a coarse grid of alpha values and answers questions about its shape
 * from that grid. The constructor gets the grid through the job runner, then scans it row by row
 * to derive the outline and the sample points. IsSolidAt looks up the same grid, so it works as
 * soon as the grid is filled, which the constructor relies on.
 */
#include "bake/scenes/Silhouette.h"

namespace bake {
namespace {

// kExtent is 160, so cells of 2 units make a grid of 80 by 80.
constexpr double kCell = 2;
constexpr int kCells = static_cast<int>(Silhouette::kExtent / kCell);
constexpr unsigned char kSolid = 128;
constexpr size_t kSampleCount = 120;

Point At(double column, double row) {
  return {column * kCell - Silhouette::kOverhang, row * kCell - Silhouette::kOverhang};
}

}  // namespace

Silhouette::Silhouette(const Svg& drawing, JobRunner& jobs) {
  _alpha = jobs.Read(Blob(Recipe("silhouette 1", drawing.text), drawing.where, [drawing] {
    const Picture picture = drawing.Render({0, 0, kExtent, kExtent}, kCells, kCells);
    std::string alpha;
    for (const uint32_t pixel : picture.Pixels()) alpha += static_cast<char>(pixel >> 24);
    return alpha;
  }));

  std::vector<Point> painted;
  std::vector<Point> solid;
  for (int row = 0; row < kCells; ++row) {
    const std::string_view cells = std::string_view(_alpha).substr(row * kCells, kCells);
    const size_t first = cells.find_first_not_of('\0');
    if (first == std::string_view::npos) continue;
    const size_t last = cells.find_last_not_of('\0');
    // Corners of the outermost painted cells are enough, because what a row paints between them
    // stays inside their hull however the prop is turned.
    _outline.insert(_outline.end(),
                    {At(first, row), At(first, row + 1), At(last + 1, row), At(last + 1, row + 1)});
    for (size_t column = first; column <= last; ++column) {
      const Point centre = At(column + 0.5, row + 0.5);
      if (cells[column] != '\0') painted.push_back(centre);
      if (IsSolidAt(centre)) solid.push_back(centre);
    }
  }
  if (painted.empty()) throw ContentError(drawing.where, "this prop draws nothing");

  // A cobweb or a pane of glass may have no solid part at all.
  const std::vector<Point>& body = solid.empty() ? painted : solid;
  // The stride keeps the count at 120 or fewer: 1000 cells give a stride of 9 and 112 points.
  for (size_t i = 0; i < body.size(); i += body.size() / kSampleCount + 1) _samples.push_back(body[i]);
}

bool Silhouette::IsSolidAt(Point point) const {
  // Flooring matters just outside the grid: x = -30.5 gives -1 and is turned away, where plain
  // truncation would give column 0.
  const int column = static_cast<int>(std::floor((point.x + kOverhang) / kCell));
  const int row = static_cast<int>(std::floor((point.y + kOverhang) / kCell));
  if (column < 0 || row < 0 || column >= kCells || row >= kCells) return false;
  return static_cast<unsigned char>(_alpha[row * kCells + column]) >= kSolid;
}

}  // namespace bake
