/*
 * Turns one job into finished records. Drawings are expanded, rendered, trimmed and cut into
 * pieces, which share one palette; each recolouring then renders the same pieces again, only to
 * fit a replacement palette to the codes already made. The key digests the inputs of that work, so
 * a change that it does not cover must come with a new cache edition.
 */
#include "pack/picture/picture_job.h"

#include <algorithm>

#include "pack/picture/edge_masks.h"
#include "pack/picture/palette.h"
#include "pack/picture/picture_record.h"
#include "pack/svg/template_expander.h"

namespace pack {
namespace {

// Change this whenever the same sources are to give other bytes: it outdates the cache.
constexpr std::string_view kCacheEdition = "pictures 1";

void AddValues(Digest& digest, const Scope::Values& values) {
  // The count marks where one list ends and the next begins.
  digest.Add(values.size());
  for (const auto& [name, value] : values) digest.Add(name).Add(value);
}

Image Render(const Rendering& rendering, Scope::Values arguments) {
  // Inserting keeps values that are already there, so the recolouring wins over the rendering's
  // own arguments.
  arguments.insert(rendering.arguments.begin(), rendering.arguments.end());
  const Drawing& drawing = *rendering.drawing;
  const std::string svg = ExpandTemplate(drawing, arguments, rendering.width, rendering.height);
  Image image =
      RenderSvg(svg, rendering.width, rendering.height, rendering.samples, {drawing.file});
  if (!rendering.kind->seeThrough) image.FlattenOnBlack();
  return image;
}

Area Trimmed(const Rendering& rendering, const Image& image, Area piece) {
  if (rendering.trim == Trim::None) return piece;
  Area kept = image.Part(piece).SolidBounds();
  if (kept.width == 0) throw SourceError(rendering.place, "trimming leaves nothing of the picture");
  if (rendering.trim == Trim::Standing) {
    // The smaller side margin is cut from both sides, which keeps the centre in place, and empty
    // rows at the bottom stay. In a piece 40 wide and 50 high, solid pixels from x 6 and y 5, 20
    // wide, leave {6, 5, 28, 45}.
    const int margin = std::min(kept.x, piece.width - kept.x - kept.width);
    kept = {margin, kept.y, piece.width - 2 * margin, piece.height - kept.y};
  }
  // The bounds were relative to the piece and are moved back into the rendering.
  return {piece.x + kept.x, piece.y + kept.y, kept.width, kept.height};
}

// The pieces of all renderings. `areas` is filled by the first call and reused by later ones, so
// that recoloured pictures match pixel for pixel.
std::vector<Image> RenderPieces(const std::vector<Rendering>& renderings,
                                const Scope::Values& recolouring, std::vector<Area>& areas) {
  std::vector<Image> pieces;
  for (const Rendering& rendering : renderings) {
    const Image image = Render(rendering, recolouring);
    for (const Area& area : rendering.pieces) {
      // On the first call both lists grow together, so this holds for each piece; later the areas
      // are complete and it never holds.
      if (areas.size() == pieces.size()) areas.push_back(Trimmed(rendering, image, area));
      const Image piece = image.Part(areas[pieces.size()]);
      pieces.push_back(rendering.kind->transposed ? piece.Transposed() : piece);
    }
  }
  return pieces;
}

}  // namespace

Digest PictureJob::Key() const {
  Digest digest;
  digest.Add(kCacheEdition).Add(dither).Add(renderings.size());
  for (const Rendering& r : renderings) {
    digest.Add(r.drawing->digest).Add(r.kind->name).Add(r.width).Add(r.height).Add(r.samples);
    digest.Add(static_cast<int>(r.trim));
    AddValues(digest, r.arguments);
    for (const Area& area : r.pieces)
      digest.Add(area.x).Add(area.y).Add(area.width).Add(area.height);
  }
  for (const Scope::Values& recolouring : recolourings) AddValues(digest, recolouring);
  return digest;
}

std::vector<Bytes> PictureJob::Run() const {
  // Edge masks use just the first piece of the first rendering and take no palette.
  if (renderings[0].kind->edgeMasks) {
    return MakeEdgeMasks(Render(renderings[0], {}).Part(renderings[0].pieces[0]));
  }

  std::vector<Area> areas;
  const std::vector<Image> images = RenderPieces(renderings, {}, areas);
  const Palette palette = ChoosePalette(images);
  std::vector<Bytes> codes;
  std::vector<Bytes> records;
  for (const Image& image : images) {
    codes.push_back(MapToPalette(image, palette, dither));
    records.push_back(EncodePicture(image.width, image.height, codes.back(), palette));
  }
  for (const Scope::Values& recolouring : recolourings) {
    const std::vector<Image> recoloured = RenderPieces(renderings, recolouring, areas);
    records.push_back(EncodePalette(FitPalette(codes, recoloured, palette)));
  }
  return records;
}

}  // namespace pack
