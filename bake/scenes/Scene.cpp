/*
 * Describes the pictures made from a furnished room: views, parts of views, single props cut out,
 * and their halos. Each method composes the markup and a recipe of its inputs at once, and leaves
 * the painting to a function that holds copies of what it needs and shares the room's layers. The
 * order of the props is their stacking order throughout.
 */
#include "bake/scenes/Scene.h"

#include <cairo.h>

#include "bake/scenes/Effects.h"

namespace bake {
namespace {

/// Light is soft, so the copy that every cut-out reads can be small.
constexpr double kLightMapScale = 0.625;

Picture Render(const Svg& svg, const Box& window, double pixelsPerUnit) {
  // Even a sliver of a window gets one pixel each way.
  return svg.Render(window, std::max(1, Round(window.width * pixelsPerUnit)),
                    std::max(1, Round(window.height * pixelsPerUnit)));
}

Recipe WindowRecipe(std::string_view kind, const Svg& props, const Box& window, double pixelsPerUnit) {
  return Recipe(kind, props.text, window.x, window.y, window.width, window.height, pixelsPerUnit);
}

}  // namespace

Scene::Scene(const Room& room, std::vector<PlacedProp> props, const SvgLibrary& art, JobRunner& jobs)
    : _room(&room), _props(std::move(props)), _art(&art), _jobs(&jobs) {
  // Just the props after this one can hide it, and the test on bounds spares the rest the costlier
  // silhouette tests. If 30 of 120 samples lie under something solid, the covered share is 0.25.
  for (size_t i = 0; i < _props.size(); ++i) {
    std::vector<const PlacedProp*> above;
    for (size_t j = i + 1; j < _props.size(); ++j) {
      if (Overlap(_props[i].Bounds(), _props[j].Bounds())) above.push_back(&_props[j]);
    }
    const std::vector<Point>& samples = _props[i].Samples();
    const auto hidden = std::ranges::count_if(samples, [&](Point point) {
      return std::ranges::any_of(above, [point](const PlacedProp* other) { return other->IsSolidAt(point); });
    });
    _covered.push_back(double(hidden) / double(samples.size()));
  }
}

Artwork Scene::View(const Box& window, int pixelWidth, const std::vector<bool>& lifted) const {
  std::string markup;
  for (size_t i = 0; i < _props.size(); ++i) {
    // The list may be shorter than the props; those beyond its end stay in place.
    const bool isLifted = i < lifted.size() && lifted[i];
    // The bounds include the shadow, since a prop outside the window can still cast one into it.
    if (!isLifted && Overlap(_props[i].BoundsWithShadow(), window)) markup += _props[i].Markup();
  }
  const Svg props = Compose(markup);
  const double scale = pixelWidth / window.width;
  return {WindowRecipe("view 1", props, window, scale).Add(_room->layers->key), props.where,
          [layers = _room->layers, props, window, scale] {
            Picture view = Render(layers->backdrop, window, scale);
            // The props get their shadow as one picture, so it falls on the backdrop and not on
            // other props. The light goes on last, over everything.
            Draw(view, WithShadow(Render(props, window, scale), scale));
            Draw(view, Render(layers->light, window, scale));
            return view;
          }};
}

Artwork Scene::Part(const Artwork& view, const PixelBox& box) const {
  // Including the view's key gives the part a new recipe whenever the view changes.
  return {Recipe("part 1", view.key, box.x, box.y, box.width, box.height), view.where,
          [jobs = _jobs, whole = view.Encoded(), box] {
            return Picture::FromPng(jobs->Read(whole)).Cropped(box);
          }};
}

Artwork Scene::Cut(size_t prop, const Box& window, double pixelsPerUnit) const {
  const Svg drawing = Compose(_props[prop].Markup());
  // Its recipe depends on the room alone, so all cut-outs of a room name the same light map.
  const Blob lightMap(Recipe("light map 1", _room->layers->key), drawing.where,
                      [layers = _room->layers] { return layers->light.Render(kLightMapScale).EncodePng(); });
  return {WindowRecipe("cut 1", drawing, window, pixelsPerUnit).Add(lightMap.Key()), drawing.where,
          [jobs = _jobs, drawing, lightMap, window, pixelsPerUnit] {
            Picture cut = WithShadow(Render(drawing, window, pixelsPerUnit), pixelsPerUnit);
            const Painter painter = cut.Paint();
            // The factors come from the real size of the picture because Render rounds to whole
            // pixels: 10.3 units at 2 pixels each make 21 pixels, not 20.6. From here on,
            // coordinates are in room units.
            cairo_scale(painter.get(), cut.Width() / window.width, cut.Height() / window.height);
            cairo_translate(painter.get(), -window.x, -window.y);
            // Lighting the prop alone this way and laying it on the lit backdrop equals lighting both at
            // once.
            cairo_set_operator(painter.get(), CAIRO_OPERATOR_ATOP);
            // ATOP keeps the alpha of the cut-out, so no light lands outside the prop and its
            // shadow. Stretching over the room's bounds undoes the map's smaller scale.
            Draw(painter.get(), Picture::FromPng(jobs->Read(lightMap)), Room::kBounds);
            return cut;
          }};
}

Artwork Scene::Glow(size_t prop, const Box& window, double pixelsPerUnit) const {
  const Svg drawing = Compose(_props[prop].Markup());
  // The halo uses neither backdrop nor light, so the room's key is not in the recipe.
  return {WindowRecipe("glow 1", drawing, window, pixelsPerUnit), drawing.where,
          [=] { return Halo(Render(drawing, window, pixelsPerUnit), pixelsPerUnit); }};
}

Svg Scene::Compose(const std::string& markup) const {
  // The drawing always has the size of the whole room, and a window is chosen only when it is
  // rendered.
  return _art->Compose(markup, Room::kBounds.width, Room::kBounds.height, _room->layers->backdrop.where);
}

}  // namespace bake
