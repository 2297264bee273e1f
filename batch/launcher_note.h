#pragma once

namespace parlavo {

// Left beside a user's `index` by parlavo-launcher when a newer default
// dictionary was not copied over the user's own changes; the batch command
// and the About box each say it once, then remove it.
constexpr const char* kLauncherNoteFileName = ".index-kept";

}  // namespace parlavo
