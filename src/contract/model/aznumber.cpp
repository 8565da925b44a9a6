/*
 * Builds the letters last to first, decrementing so that 26 gives "z".
 */
#include "contract/model/aznumber.h"

QString AZNumber(int number)
{
    QString letters;
    while (number > 0) {
        --number;
        letters.prepend(QChar(u'a' + number % 26));
        number /= 26;
    }
    return letters;
}
