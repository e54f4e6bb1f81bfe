#pragma once

#include "app/launch.h"

#include <QString>
#include <cstdio>

namespace quillory {

// Makes every built form known to the runtime by name.
void registerForms();

// The application's name, desktop entry and icon, for every window it opens.
void dressApplication();

// Makes the pupil folder (absolute) when missing and makes it the working
// folder, where pupil files are saved and loaded. When it cannot be used, it
// says why in one line on `errors` and in a message box, and is false.
bool enterPupilFolder(const QString& folder, FolderChoice choice, std::FILE* errors);

// Start-up: fonts, forms, and the title screen. The platform services must
// already be installed.
void startTrainer();

}  // namespace quillory
