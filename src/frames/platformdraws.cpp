/*
 * Passes the platform's two random calls on through DrawSource, using one function-local instance
 * that every caller shares.
 */
#include "frames/platformdraws.h"

#include "ui/runtime.h"

namespace quillory {

namespace {
class PlatformDraws final : public DrawSource {
public:
    double fresh() override { return ui::freshrandom(); }
    double next() override { return ui::nextrandom(); }
};
}  // namespace

DrawSource& platformDraws() {
    static PlatformDraws platform;
    return platform;
}

}  // namespace quillory
