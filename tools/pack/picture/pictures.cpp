/*
 * Reads the jobs of all manifests into one list, then fetches each job's records through the
 * cache, which gets a function that runs the job, and hands them out to the pictures and palettes
 * of its group.
 */
#include "pack/picture/pictures.h"

#include <algorithm>
#include <iterator>

#include "pack/output/parallel.h"
#include "pack/picture/picture_manifest.h"

namespace pack {

std::vector<PictureGroup> MakePictures(const std::vector<std::filesystem::path>& manifests,
                                       Workshop& workshop) {
  std::vector<PictureJob> jobs;
  for (const std::filesystem::path& file : manifests) {
    std::ranges::move(ReadPictureManifest(YamlNode::Load(file), workshop.drawings).jobs,
                      std::back_inserter(jobs));
  }
  // Sized beforehand, so that each parallel call writes just its own element and the order stays
  // that of the jobs.
  std::vector<PictureGroup> groups(jobs.size());
  ForEachInParallel(jobs.size(), [&](size_t index) {
    const PictureJob& job = jobs[index];
    Cache::Records records = workshop.cache.Fetch(job.Key(), [&] { return job.Run(); });
    PictureGroup& group = groups[index] = {job.pictures, job.palettes};
    // One counter runs through both loops: a job's records must hold its pictures first, then its
    // palettes.
    size_t next = 0;
    for (Asset& picture : group.pictures) picture.data = std::move(records.at(next++));
    for (Asset& palette : group.palettes) palette.data = std::move(records.at(next++));
  });
  return groups;
}

}  // namespace pack
