/*
 * Turns one source file into captioned images. A manifest goes through MakePictures and its stored
 * records are decoded again, so the preview shows the packed result and not the drawing. A layout
 * file is solved, and each solved layout is drawn as a plan of labelled boxes.
 */
#include "pack/preview/preview.h"

#include "pack/layout/layouts.h"
#include "pack/picture/picture_manifest.h"
#include "pack/picture/picture_record.h"
#include "pack/picture/pictures.h"

namespace pack {
namespace {

std::vector<Exhibit> PreviewPictures(const std::filesystem::path& manifest, Workshop& workshop) {
  // The groups do not carry the renderings, so the manifest is read here as well. MakePictures
  // gets this one manifest and keeps its order, so groups[i] belongs to jobs[i].
  const std::vector<PictureJob> jobs =
      ReadPictureManifest(YamlNode::Load(manifest), workshop.drawings).jobs;
  const std::vector<PictureGroup> groups = MakePictures({manifest}, workshop);
  std::vector<Exhibit> exhibits;
  for (size_t i = 0; i < groups.size(); ++i) {
    // Uses the id as caption where there is no name, and turns a picture that is stored transposed
    // upright again. The first rendering decides this for the whole group.
    const auto show = [&](const Asset& asset, const Image& stored) {
      exhibits.push_back({asset.name.empty() ? std::to_string(asset.id) : asset.name,
                          jobs[i].renderings[0].kind->transposed ? stored.Transposed() : stored});
    };
    const auto& [pictures, palettes] = groups[i];
    for (const Asset& picture : pictures) show(picture, DecodePicture(picture.data));
    for (const Asset& palette : palettes) {
      // A palette has no pixels of its own, so it is shown on the first picture of its group; a
      // group with palettes therefore needs a picture.
      show(palette, DecodePicture(pictures[0].data, &palette.data));
    }
  }
  return exhibits;
}

Image DrawPlan(const SolvedLayout& layout) {
  std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' font-family='sans-serif' font-size='8'>"
      "<rect width='100%' height='100%' fill='#eee8d8'/>";
  for (const auto& [id, name, area] : layout.controls) {
    // Each control is a nested SVG, so its percentages and the text position count from the
    // control's own corner.
    svg += "<svg x='" + std::to_string(area.x) + "' y='" + std::to_string(area.y) + "' width='" +
           std::to_string(area.width) + "' height='" + std::to_string(area.height) +
           "'><rect width='100%' height='100%' fill='#36a' fill-opacity='.12' stroke='#36a' "
           "stroke-width='2'/><text x='2' y='9'>" +
           std::to_string(id) + " " + name + " " + std::to_string(area.width) + "x" +
           std::to_string(area.height) + "</text></svg>";
  }
  return RenderSvg(svg + "</svg>", layout.width, layout.height, 1, layout.place);
}

std::vector<Exhibit> PreviewLayouts(const std::filesystem::path& file, const Workshop& workshop) {
  std::vector<Exhibit> exhibits;
  for (const SolvedLayout& layout : SolveLayoutFiles(workshop.content, {file})) {
    exhibits.push_back({layout.name + ", type " + std::to_string(layout.screenType) + ", " +
                            std::to_string(layout.width) + "x" + std::to_string(layout.height),
                        DrawPlan(layout)});
  }
  return exhibits;
}

}  // namespace

std::vector<Exhibit> Preview(const std::filesystem::path& source, Workshop& workshop) {
  // Any extension other than ".layout" is read as a manifest.
  return source.extension() == ".layout" ? PreviewLayouts(source, workshop)
                                         : PreviewPictures(source, workshop);
}

}  // namespace pack
