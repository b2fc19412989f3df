// AVAsset, AVAssetTrack and AVMetadataItem, which GNUstep lacks, over libavformat, and Core
// Media's CMTimeGetSeconds. An asset is read once, when it is made from a file URL (other URLs
// give nil: nothing is fetched from the network); its duration is in microseconds, its tracks
// are the container's streams ("soun", "vide", "sbtl", "text") and its metadata the container's
// and streams' tags, the common ones (title, artist, albumName, creationDate, description) also
// in the "comn" key space, with an attached picture as "artwork". Pictures over 16 MB are left out.
#pragma once

namespace services {

// Registers the three classes under their original names and CMTimeGetSeconds under
// "CoreMedia.framework"; later calls do nothing.
void installMediaClasses();

}  // namespace services
