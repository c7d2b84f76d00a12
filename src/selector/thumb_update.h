// Bringing thumbnails up to date while the user watches. Esc stops after the one in hand.
//
// The caller rebuilds the screen afterwards.
#pragma once

namespace tib {

enum class thumb_subjects { pictures, directories };

// Makes the list's stale picture thumbnails, or all of its directory thumbnails.
void thumb_update(thumb_subjects subjects);

// Makes the stale picture thumbnails here and in every directory below. This uses the list, which
// the caller has to read again.
void thumb_update_recursive();

} // namespace tib
