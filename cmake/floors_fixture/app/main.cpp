/*
 * Exits with 0 only when high::Size(), low's 1 plus 1, is 2.
 */
#include "helper.h"

int main() { return high::Size() == 2 ? 0 : 1; }
