#include "world/minigame/phase_numbers.h"

#include "engine/math/random.h"

int DrawPhaseNumber(int speed, int last)
{
    if (speed <= 1)
        return 1;
    if (last < 1 || last > speed)
        return Random() % speed + 1;
    // One of the speed - 1 other numbers, each as likely.
    const int number = Random() % (speed - 1) + 1;
    return number >= last ? number + 1 : number;
}
