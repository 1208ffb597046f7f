/*
 * Builds one state object on first call; all callers share it.
 */
#include "conversion_state.h"

namespace quorvane {

Zustand& programmZustand() {
    static Zustand zustand;
    return zustand;
}

}  // namespace quorvane
