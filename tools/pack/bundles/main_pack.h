#pragma once

#include "pack/bundles/pack_writer.h"
#include "pack/packer.h"

/// Takes what `bundles.yaml` claims out of the packer's entries, and answers the main pack.
PackContents TakeMainPack(Packer& packer);

/// The pack's files, by their paths in the package. The pack keeps the version of the one that is in `package` already
/// if nothing else differs. If not, its version is the time, which rises even when the last build has been wiped.
FileMap MainPackFiles(PackContents pack, const Path& package);
