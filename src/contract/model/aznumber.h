#pragma once

#include <QString>

// The letter form of a 1-based item number in bijective base 26: 1 "a", 26 "z", 27 "aa",
// 702 "zz", 703 "aaa"; 0 and negative numbers give "". Template rows and the deed exports letter
// their list items with it.
QString AZNumber(int number);
