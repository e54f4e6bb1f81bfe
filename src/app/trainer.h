#pragma once

namespace quillory {

// Makes every built form known to the runtime by name.
void registerForms();

// Start-up: fonts, forms, and the title screen. The platform services must
// already be installed.
void startTrainer();

}  // namespace quillory
