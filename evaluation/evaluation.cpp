#include "evaluation.h"

namespace evaluation {

std::int16_t score(int, const Dice&)
{
    return 0; // placeholder until the rules land
}

} // namespace evaluation
