#include "screens/first_screen.h"

Mode* FirstScreen()
{
    return nullptr;
}
