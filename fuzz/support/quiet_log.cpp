/*
 * Raises the threshold of SDL's application log category to errors.
 */
#include "fuzz/support/quiet_log.h"

#include <SDL.h>

void QuietReaderLog()
{
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_ERROR);
}
